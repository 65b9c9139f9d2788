#pragma once
// The text report of the calculation that the window shows.
//
// Windows-1251, CR LF line breaks, no line break after the last rule. It is
// a snapshot of the field texts; only the current in amperes and, for every
// listed diode type, the three loss figures are computed anew.
#include <ostream>
#include <string>

#include "catalog/diode_base.h"
#include "core/field_set.h"

namespace dorvantel {

// The report as UTF-8 with "\n" line breaks.
std::string ReportText(const FieldRecord& fields, const DiodeBase& base);

// The bytes of the report file.
std::string ReportBytes(const FieldRecord& fields, const DiodeBase& base);

// Writes the report file's bytes to `out`.
void WriteReport(std::ostream& out, const FieldRecord& fields, const DiodeBase& base);

}  // namespace dorvantel
