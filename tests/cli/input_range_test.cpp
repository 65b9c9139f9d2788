#include "cli/input_range.h"

#include <gtest/gtest.h>

#include "cli/usage_error.h"

namespace dorvantel::cli {
namespace {

struct BadInput {
  const InputLimits* limits;
  const char* text;
};

void PrintTo(const BadInput& bad, std::ostream* out) { *out << bad.limits->argument << " \"" << bad.text << "\""; }

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

// Every refusal names the argument, quotes the text and states the allowed
// values, so that the user can correct the call from the message alone.
TEST_P(BadInputTest, IsRefusedWithArgumentTextAndRule) {
  const BadInput& bad = GetParam();
  try {
    ParseInputRange(bad.text, *bad.limits);
    FAIL() << "accepted \"" << bad.text << "\" for " << bad.limits->argument;
  } catch (const UsageError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind(std::string(bad.limits->argument) + ": \"" + bad.text + "\"", 0), 0u) << message;
    EXPECT_NE(message.find(bad.limits->rule), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    OutsideTheSpinButtons, BadInputTest,
    ::testing::Values(BadInput{&kVoltsLimits, "0"}, BadInput{&kVoltsLimits, "101"}, BadInput{&kVoltsLimits, "16.5"},
                      BadInput{&kVoltsLimits, "16,0"}, BadInput{&kVoltsLimits, "abc"}, BadInput{&kVoltsLimits, ""},
                      BadInput{&kVoltsLimits, "1e2"}, BadInput{&kVoltsLimits, "-5"}, BadInput{&kVoltsLimits, "+5"},
                      BadInput{&kVoltsLimits, " 5"}, BadInput{&kVoltsLimits, "5 "},
                      BadInput{&kVoltsLimits, "99999999999999999999"}, BadInput{&kMilliampsLimits, "4050"},
                      BadInput{&kMilliampsLimits, "0"}, BadInput{&kMilliampsLimits, "10100"},
                      BadInput{&kMilliampsLimits, "50"}, BadInput{&kMillivoltsLimits, "0"},
                      BadInput{&kMillivoltsLimits, "1001"}, BadInput{&kVoltsLimits, "0000000000"},
                      BadInput{&kMilliampsLimits, "00000000010100"},
                      // ranges
                      BadInput{&kVoltsLimits, "5:3"}, BadInput{&kVoltsLimits, "1:200"},
                      BadInput{&kVoltsLimits, "0:5"}, BadInput{&kVoltsLimits, ":5"}, BadInput{&kVoltsLimits, "5:"},
                      BadInput{&kVoltsLimits, ":"}, BadInput{&kVoltsLimits, "1:2:3"},
                      BadInput{&kVoltsLimits, "1-3"}, BadInput{&kMilliampsLimits, "100:4050"},
                      BadInput{&kMilliampsLimits, "150:300"}, BadInput{&kMillivoltsLimits, "10:1"}),
    [](const ::testing::TestParamInfo<BadInput>& info) {
      return std::string(info.param.limits->argument) + "_" + std::to_string(info.index);
    });

TEST(InputRangeTest, SingleValueAtEachLimitIsOneValue) {
  struct Case {
    const InputLimits* limits;
    const char* text;
    int value;
  };
  for (const Case& c : {Case{&kVoltsLimits, "1", 1}, Case{&kVoltsLimits, "100", 100},
                        Case{&kMilliampsLimits, "100", 100}, Case{&kMilliampsLimits, "10000", 10000},
                        Case{&kMilliampsLimits, "4000", 4000}, Case{&kMillivoltsLimits, "1", 1},
                        Case{&kMillivoltsLimits, "1000", 1000}, Case{&kVoltsLimits, "016", 16}}) {
    const InputRange range = ParseInputRange(c.text, *c.limits);
    EXPECT_FALSE(range.writtenAsRange) << c.text;
    EXPECT_EQ(range.values(), std::vector<int>{c.value}) << c.text;
  }
}

// Leading zeros change nothing, however many there are: "000000100" and
// "0000000100" were once told apart by their length.
TEST(InputRangeTest, LeadingZerosAreAcceptedInAnyNumber) {
  for (const char* text : {"100", "0100", "000000100", "0000000100", "00000000000000000000100"}) {
    EXPECT_EQ(ParseInputRange(text, kMilliampsLimits).values(), std::vector<int>{100}) << text;
  }
  EXPECT_EQ(ParseInputRange("0001:00000000003", kVoltsLimits).values(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ReadDecimal("0000000000"), 0);
  EXPECT_EQ(ReadDecimal("000999999999"), 999999999);
  EXPECT_EQ(ReadDecimal("1000000000"), std::nullopt);  // beyond int's safe digits, not cut
  EXPECT_EQ(ReadDecimal(""), std::nullopt);
  EXPECT_EQ(ReadDecimal("0x10"), std::nullopt);
}

TEST(InputRangeTest, RangeStepsByTheSpinButtonStep) {
  EXPECT_EQ(ParseInputRange("1:3", kVoltsLimits).values(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ParseInputRange("100:400", kMilliampsLimits).values(), (std::vector<int>{100, 200, 300, 400}));
  EXPECT_EQ(ParseInputRange("998:1000", kMillivoltsLimits).values(), (std::vector<int>{998, 999, 1000}));
  EXPECT_EQ(ParseInputRange("100:10000", kMilliampsLimits).values().size(), 100u);
}

TEST(InputRangeTest, RangeOfOneValueIsStillARange) {
  const InputRange range = ParseInputRange("16:16", kVoltsLimits);
  EXPECT_TRUE(range.writtenAsRange);
  EXPECT_EQ(range.values(), std::vector<int>{16});
}

}  // namespace
}  // namespace dorvantel::cli
