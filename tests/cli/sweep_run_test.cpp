// Ranges of inputs: one CSV row per combination.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_report.h"

namespace dorvantel::testing {
namespace {

const QString kCatalog = FixturePath("small_catalog.diod");

using Table = std::vector<std::vector<std::string>>;

// A strict RFC 4180 reader: every record ends in CR LF, quoted fields may
// hold commas, quotes (doubled), CR and LF.
Table ReadCsv(const std::string& text) {
  Table table;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      for (++i;; ++i) {
        if (i >= text.size()) throw std::runtime_error("unterminated quote");
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          field += text[i];
        }
      }
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n' && text[i] != '"') {
        field += text[i++];
      }
    }
    if (i < text.size() && text[i] == ',') {
      record.push_back(std::move(field));
      field.clear();
      ++i;
    } else if (text.compare(i, 2, "\r\n") == 0) {
      record.push_back(std::move(field));
      field.clear();
      table.push_back(std::move(record));
      record.clear();
      i += 2;
    } else {
      throw std::runtime_error("bad CSV at byte " + std::to_string(i));
    }
  }
  if (!record.empty() || !field.empty()) throw std::runtime_error("last record without CR LF");
  return table;
}

TEST(SweepRunTest, SmallSweepGivesOneQuotedRowPerCombinationInOrder) {
  const ReportRun run = RunReport({"-c", kCatalog, "-s", ",", "1:3", "100:300", "10"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Table table = ReadCsv(run.out);
  ASSERT_EQ(table.size(), 10u);

  const std::vector<std::string>& header = table[0];
  ASSERT_EQ(header.size(), 25u);
  EXPECT_EQ(header[0], "Edit1");
  EXPECT_EQ(header[22], "Cond");
  EXPECT_EQ(header[23], "diodsel");
  EXPECT_EQ(header[24], "diodsel_count");

  // Volts outermost, then milliamps; SMALL fits only 100 mA and comes first
  // in the catalog, the type named Q"X,1 fits every combination.
  std::size_t row = 1;
  for (const char* volts : {"1", "2", "3"}) {
    for (const char* milliamps : {"100", "200", "300"}) {
      const std::vector<std::string>& r = table[row++];
      ASSERT_EQ(r.size(), header.size());
      EXPECT_EQ(r[0], volts);
      EXPECT_EQ(r[1], milliamps);
      EXPECT_EQ(r[2], "10");
      const bool small = std::string(milliamps) == "100";
      EXPECT_EQ(r[23], small ? "SMALL" : "Q\"X,1") << "row " << row;
      EXPECT_EQ(r[24], small ? "2" : "1") << "row " << row;
      EXPECT_EQ(r[21], r[23]);  // Diodes shows the list's text
    }
  }
  EXPECT_EQ(table[1][3], "1,11");
  EXPECT_EQ(table[1][16], "не менее 1,57");
  EXPECT_EQ(table[9][5], "1,10");  // Ptr of 3 V, 300 mA: 3,33 x 0,33

  // The raw bytes: quoting only where needed, quotes doubled.
  EXPECT_NE(run.out.find("\r\n1,200,10,\"1,11\",\"0,22\","), std::string::npos);
  EXPECT_NE(run.out.find(",\"Q\"\"X,1\",1\r\n"), std::string::npos);
  EXPECT_NE(run.out.find(",SMALL,2\r\n"), std::string::npos);
}

TEST(SweepRunTest, RowsAreTheSingleCalculations) {
  const ReportRun sweep = RunReport({"-c", kCatalog, "-s", ".", "15:16", "4000", "9:10"});
  ASSERT_EQ(sweep.exitCode, 0) << sweep.err;
  const Table table = ReadCsv(sweep.out);
  ASSERT_EQ(table.size(), 5u);
  const ReportRun single = RunReport({"-c", kCatalog, "-s", ".", "--json", "16", "4000", "9"});
  const nlohmann::ordered_json fields = nlohmann::ordered_json::parse(single.out);
  const std::vector<std::string>& row = table[3];
  for (std::size_t column = 0; column < 23; ++column) {
    EXPECT_EQ(row[column], fields[table[0][column]]) << table[0][column];
  }
  EXPECT_EQ(row[23], fields["diodsel"]["text"]);
  EXPECT_EQ(row[24], std::to_string(fields["diodsel"]["items"].size()));
}

TEST(SweepRunTest, PointSeparatorNeedsNoQuotesForNumbers) {
  const ReportRun run = RunReport({"-c", kCatalog, "-s", ".", "16", "4000", "10:10"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Table table = ReadCsv(run.out);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_NE(run.out.find("\r\n16,4000,10,17.77,4.44,78.90,25.13,6.28,1.1,400,10,?,1.47,5.88,58.80,2000.00,"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace dorvantel::testing
