// The reader's ranges are the ones scripts/check_parts_tables.py applies:
// the script's table of rules is read and every number column compared, so
// that a range changed in one place and not the other fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "parts/table_columns.h"

namespace dorvantel {
namespace {

struct ScriptRange {
  double low, high;
  bool low_open = true, high_open = false;
};

// "file.csv" -> column -> its Number(...) rule, from the script's TABLES.
std::map<std::string, std::map<std::string, ScriptRange>> ScriptRanges() {
  std::ifstream in(DORVANTEL_CHECK_SCRIPT);
  std::stringstream text;
  text << in.rdbuf();
  std::map<std::string, std::map<std::string, ScriptRange>> ranges;
  const std::regex table(R"re(^\s*"(\w+\.csv)": \{)re");
  const std::regex number(R"re(^\s*"(\w+)": Number\(([-0-9.e]+), ([-0-9.e]+)(.*)\),)re");
  std::string current, line;
  while (std::getline(text, line)) {
    std::smatch m;
    if (std::regex_search(line, m, table)) current = m[1];
    if (std::regex_search(line, m, number) && !current.empty()) {
      ScriptRange r{std::stod(m[2]), std::stod(m[3])};
      const std::string rest = m[4];
      r.low_open = rest.find("low_open=False") == std::string::npos;
      r.high_open = rest.find("high_open=True") != std::string::npos;
      ranges[current][m[1]] = r;
    }
  }
  return ranges;
}

TEST(TableRanges, AreTheCheckScripts) {
  const auto ranges = ScriptRanges();
  ASSERT_EQ(ranges.size(), 5u) << "the script's five tables";
  for (PartsTable table : {PartsTable::Transformers, PartsTable::Regulators, PartsTable::DiodeSurge,
                           PartsTable::Capacitors, PartsTable::CapacitorSeries}) {
    const auto& script = ranges.at(TableFileName(table));
    std::size_t numbers = 0;
    for (const ColumnRule& rule : ColumnsOf(table)) {
      if (rule.kind != CellKind::Number) continue;
      ++numbers;
      const auto found = script.find(std::string(rule.name));
      ASSERT_NE(found, script.end()) << TableFileName(table) << " " << rule.name << ": no number in the script";
      EXPECT_EQ(rule.low, found->second.low) << rule.name;
      EXPECT_EQ(rule.high, found->second.high) << rule.name;
      EXPECT_EQ(rule.low_open, found->second.low_open) << rule.name;
      EXPECT_EQ(rule.high_open, found->second.high_open) << rule.name;
    }
    EXPECT_EQ(numbers, script.size()) << TableFileName(table) << ": the script has a number the reader reads otherwise";
  }
}

}  // namespace
}  // namespace dorvantel
