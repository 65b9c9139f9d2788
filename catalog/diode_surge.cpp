#include "catalog/diode_surge.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "core/csv_records.h"

namespace dorvantel {
namespace {

// The next record of the table; an open quote refused in the table's words.
std::optional<CsvRecord> NextRecord(CsvRecords& records) {
  try {
    return records.Next();
  } catch (const CsvUnclosedQuote& open) {
    throw DiodeSurgeError("line " + std::to_string(open.line()) + ": a quote is not closed");
  }
}

double Number(const std::string& text, int line, const char* column) {
  double x = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(x > 0)) {
    throw DiodeSurgeError("line " + std::to_string(line) + ", " + column + ": not a positive number: " + text);
  }
  return x;
}

}  // namespace

DiodeSurgeTable ReadDiodeSurge(std::istream& in) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  CsvRecords records(text);
  const std::optional<CsvRecord> first = NextRecord(records);
  if (!first) throw DiodeSurgeError("the table is empty");
  const std::vector<std::string>& header = first->fields;
  const auto column = [&](const char* name) {
    const auto at = std::find(header.begin(), header.end(), name);
    if (at == header.end()) throw DiodeSurgeError(std::string("no column ") + name);
    return static_cast<std::size_t>(at - header.begin());
  };
  const std::size_t type = column("type"), surge = column("surge_A"), ms = column("surge_ms"),
                    i2t = column("i2t_A2s"), source = column("source");
  DiodeSurgeTable table;
  while (const std::optional<CsvRecord> record = NextRecord(records)) {
    const std::vector<std::string>& row = record->fields;
    const int start = record->line;
    if (row.size() == 1 && row[0].empty()) continue;  // a blank line
    if (row.size() != header.size()) {
      throw DiodeSurgeError("line " + std::to_string(start) + ": " + std::to_string(row.size()) + " fields, not " +
                            std::to_string(header.size()));
    }
    DiodeSurge s;
    s.surge_A = Number(row[surge], start, "surge_A");
    s.half_sine_ms = Number(row[ms], start, "surge_ms");
    if (!row[i2t].empty()) s.i2t_A2s = Number(row[i2t], start, "i2t_A2s");
    s.source = row[source];
    if (!table.emplace(row[type], std::move(s)).second) {
      throw DiodeSurgeError("line " + std::to_string(start) + ": the type " + row[type] + " again");
    }
  }
  return table;
}

DiodeSurgeTable ReadDiodeSurgeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DiodeSurgeError(path.string() + ": cannot be opened");
  try {
    return ReadDiodeSurge(in);
  } catch (const DiodeSurgeError& error) {
    throw DiodeSurgeError(path.string() + ": " + error.what());
  }
}

std::optional<DiodeSurge> SurgeOf(const DiodeSurgeTable& table, const std::string& type) {
  const auto found = table.find(type);
  if (found == table.end()) return std::nullopt;
  return found->second;
}

}  // namespace dorvantel
