#pragma once
// The fields as CSV (RFC 4180): one row per calculation.
#include <string>
#include <string_view>
#include <vector>

#include "core/field_set.h"

namespace dorvantel::cli {

// The field quoted when it holds a comma, a quote, CR or LF; quotes doubled.
std::string CsvField(std::string_view text);
void AppendCsvField(std::string& out, std::string_view text);

// The fields joined by commas, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

// The column names: every field in window order, then "diodsel" (the list's
// shown text) and "diodsel_count" (the number of fitting types); with
// `numbers`, then the names of NumberKeys().
std::vector<std::string> FieldColumns(bool numbers = false);

// The values of one calculation, in the order of FieldColumns(); the numbers
// as JSON writes them, empty where JSON has null.
std::vector<std::string> FieldValues(const FieldRecord& fields, bool numbers = false);

// CsvLine(FieldValues(fields, numbers)) appended to `out`, without the
// vector of strings on the way: a sweep writes millions of these.
void AppendCsvRow(std::string& out, const FieldRecord& fields, bool numbers = false);

}  // namespace dorvantel::cli
