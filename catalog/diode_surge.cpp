#include "catalog/diode_surge.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <vector>

namespace dorvantel {
namespace {

// The fields of one record; a quoted field may hold commas, doubled quotes
// and line ends, so a record may take more than one line of `in`.
bool ReadRecord(std::istream& in, std::vector<std::string>& fields, int& line) {
  fields.clear();
  std::string field;
  bool quoted = false, any = false;
  char c;
  while (in.get(c)) {
    any = true;
    if (quoted) {
      if (c == '"') {
        if (in.peek() == '"') {
          in.get(c);
          field += '"';
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
    } else if (c == '\n') {
      ++line;
      break;
    } else if (c != '\r') {
      field += c;
    }
  }
  if (quoted) throw DiodeSurgeError("line " + std::to_string(line) + ": a quote is not closed");
  if (!any) return false;
  fields.push_back(std::move(field));
  return true;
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
  std::vector<std::string> header, row;
  int line = 1;
  if (!ReadRecord(in, header, line)) throw DiodeSurgeError("the table is empty");
  const auto column = [&](const char* name) {
    const auto at = std::find(header.begin(), header.end(), name);
    if (at == header.end()) throw DiodeSurgeError(std::string("no column ") + name);
    return static_cast<std::size_t>(at - header.begin());
  };
  const std::size_t type = column("type"), surge = column("surge_A"), ms = column("surge_ms"),
                    i2t = column("i2t_A2s"), source = column("source");
  DiodeSurgeTable table;
  for (int start = line; ReadRecord(in, row, line); start = line) {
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
