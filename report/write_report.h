#pragma once
// The text report of the calculation that the window shows.
//
// Windows-1251, CR LF line breaks, no line break after the last rule. It is
// a snapshot of the field texts; only the current in amperes and, for every
// listed diode type, the three loss figures are computed anew. Its words pass
// through translate() (context "Report"): a translated report has the same
// lines, figures and rules, its words in the translation's language, and its
// file is UTF-8, the Russian one's code page having no room for them.
#include <ostream>
#include <string>

#include "catalog/diode_base.h"
#include "core/field_set.h"

namespace dorvantel {

// The report as UTF-8 with "\n" line breaks.
std::string ReportText(const FieldRecord& fields, const DiodeBase& base);

enum class ReportCodePage { Windows1251, Utf8 };

// The report file's code page in the language that translate() answers in:
// Windows-1251 for Russian, UTF-8 for a translation.
ReportCodePage ReportFileCodePage();

// The bytes of the report file: the text in `codePage` with CR LF line breaks.
std::string ReportBytes(const FieldRecord& fields, const DiodeBase& base,
                        ReportCodePage codePage = ReportFileCodePage());

// Writes the report file's bytes to `out`.
void WriteReport(std::ostream& out, const FieldRecord& fields, const DiodeBase& base);

}  // namespace dorvantel
