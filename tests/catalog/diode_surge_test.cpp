// The surge ratings' reader: the shipped table's rows as their datasheets
// give them, unknown types, and every malformed table refused with its line.
#include "catalog/diode_surge.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dorvantel {
namespace {

TEST(DiodeSurgeTest, ShippedTableHoldsTheDatasheetFigures) {
  const DiodeSurgeTable table = ReadDiodeSurgeFile(DORVANTEL_SURGE_TABLE);
  // Vishay 88503: 30 A for 8.3 ms, I2t 3.7 A2s.
  const auto n4007 = SurgeOf(table, "1N4007");
  ASSERT_TRUE(n4007);
  EXPECT_EQ(n4007->surge_A, 30);
  EXPECT_EQ(n4007->half_sine_ms, 8.3);
  EXPECT_EQ(n4007->i2t_A2s, 3.7);
  EXPECT_NE(n4007->source.find("88503"), std::string::npos) << "the quoted source, commas and all";
  EXPECT_FALSE(SurgeOf(table, "КД105Б")) << "the Soviet types have no row";
  EXPECT_FALSE(SurgeOf(table, "1n4007")) << "the type as the catalog spells it";
}

TEST(DiodeSurgeTest, ColumnsInAnyOrderAndI2tOptional) {
  std::istringstream in(
      "source,type,i2t_A2s,surge_ms,surge_A\r\n\"A, \"\"B\"\"\nC\",X1,,10,150\r\nsheet,X2,5.5,8.3,40\r\n");
  const DiodeSurgeTable table = ReadDiodeSurge(in);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("X1").surge_A, 150);
  EXPECT_EQ(table.at("X1").half_sine_ms, 10);
  EXPECT_FALSE(table.at("X1").i2t_A2s);
  EXPECT_EQ(table.at("X1").source, "A, \"B\"\nC");
  EXPECT_EQ(table.at("X2").i2t_A2s, 5.5);
}

struct Broken {
  const char* text;
  const char* message;
};

class DiodeSurgeRefusalTest : public ::testing::TestWithParam<Broken> {};

TEST_P(DiodeSurgeRefusalTest, NamesTheFault) {
  std::istringstream in(GetParam().text);
  try {
    ReadDiodeSurge(in);
    FAIL() << "accepted";
  } catch (const DiodeSurgeError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DiodeSurgeRefusalTest,
    ::testing::Values(Broken{"", "empty"}, Broken{"type,surge_A,surge_ms,source\n", "no column i2t_A2s"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,8.3,\n", "line 2: 4 fields, not 5"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30 A,8.3,,s\n", "line 2, surge_A"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,0,,s\n", "surge_ms"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,8.3,,\"s\n", "not closed"},
                      Broken{"type,surge_A,surge_ms,i2t_A2s,source\nX,30,8.3,,s\nX,31,8.3,,t\n",
                             "line 3: the type X again"}));

}  // namespace
}  // namespace dorvantel
