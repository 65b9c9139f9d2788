#include "cli/input_range.h"

#include <gtest/gtest.h>

#include "cli/usage_error.h"

namespace dorvantel::cli {
namespace {

struct BadInput {
  const InputArgument* input;
  const char* text;
};

void PrintTo(const BadInput& bad, std::ostream* out) { *out << bad.input->name << " \"" << bad.text << "\""; }

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

// Every refusal names the argument, quotes the text and states the allowed
// values, so that the user can correct the call from the message alone.
TEST_P(BadInputTest, IsRefusedWithArgumentTextAndRule) {
  const BadInput& bad = GetParam();
  try {
    ParseInputRange(bad.text, *bad.input);
    FAIL() << "accepted \"" << bad.text << "\" for " << bad.input->name;
  } catch (const UsageError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind(std::string(bad.input->name) + ": \"" + bad.text + "\"", 0), 0u) << message;
    EXPECT_NE(message.find(InputRule(*bad.input)), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    OutsideTheSpinButtons, BadInputTest,
    ::testing::Values(BadInput{&kVoltsArgument, "0"}, BadInput{&kVoltsArgument, "101"}, BadInput{&kVoltsArgument, "16.5"},
                      BadInput{&kVoltsArgument, "16,0"}, BadInput{&kVoltsArgument, "abc"}, BadInput{&kVoltsArgument, ""},
                      BadInput{&kVoltsArgument, "1e2"}, BadInput{&kVoltsArgument, "-5"}, BadInput{&kVoltsArgument, "+5"},
                      BadInput{&kVoltsArgument, " 5"}, BadInput{&kVoltsArgument, "5 "},
                      BadInput{&kVoltsArgument, "99999999999999999999"}, BadInput{&kMilliampsArgument, "4050"},
                      BadInput{&kMilliampsArgument, "0"}, BadInput{&kMilliampsArgument, "10100"},
                      BadInput{&kMilliampsArgument, "50"}, BadInput{&kMillivoltsArgument, "0"},
                      BadInput{&kMillivoltsArgument, "1001"}, BadInput{&kVoltsArgument, "0000000000"},
                      BadInput{&kMilliampsArgument, "00000000010100"},
                      // ranges
                      BadInput{&kVoltsArgument, "5:3"}, BadInput{&kVoltsArgument, "1:200"},
                      BadInput{&kVoltsArgument, "0:5"}, BadInput{&kVoltsArgument, ":5"}, BadInput{&kVoltsArgument, "5:"},
                      BadInput{&kVoltsArgument, ":"}, BadInput{&kVoltsArgument, "1:2:3"},
                      BadInput{&kVoltsArgument, "1-3"}, BadInput{&kMilliampsArgument, "100:4050"},
                      BadInput{&kMilliampsArgument, "150:300"}, BadInput{&kMillivoltsArgument, "10:1"}),
    [](const ::testing::TestParamInfo<BadInput>& info) {
      return std::string(info.param.input->name) + "_" + std::to_string(info.index);
    });

TEST(InputRangeTest, SingleValueAtEachLimitIsOneValue) {
  struct Case {
    const InputArgument* input;
    const char* text;
    int value;
  };
  for (const Case& c : {Case{&kVoltsArgument, "1", 1}, Case{&kVoltsArgument, "100", 100},
                        Case{&kMilliampsArgument, "100", 100}, Case{&kMilliampsArgument, "10000", 10000},
                        Case{&kMilliampsArgument, "4000", 4000}, Case{&kMillivoltsArgument, "1", 1},
                        Case{&kMillivoltsArgument, "1000", 1000}, Case{&kVoltsArgument, "016", 16}}) {
    const InputRange range = ParseInputRange(c.text, *c.input);
    EXPECT_FALSE(range.writtenAsRange) << c.text;
    EXPECT_EQ(range.values(), std::vector<int>{c.value}) << c.text;
  }
}

// Leading zeros change nothing, however many there are: "000000100" and
// "0000000100" were once told apart by their length.
TEST(InputRangeTest, LeadingZerosAreAcceptedInAnyNumber) {
  for (const char* text : {"100", "0100", "000000100", "0000000100", "00000000000000000000100"}) {
    EXPECT_EQ(ParseInputRange(text, kMilliampsArgument).values(), std::vector<int>{100}) << text;
  }
  EXPECT_EQ(ParseInputRange("0001:00000000003", kVoltsArgument).values(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ReadDecimal("0000000000"), 0);
  EXPECT_EQ(ReadDecimal("000999999999"), 999999999);
  EXPECT_EQ(ReadDecimal("1000000000"), std::nullopt);  // beyond int's safe digits, not cut
  EXPECT_EQ(ReadDecimal(""), std::nullopt);
  EXPECT_EQ(ReadDecimal("0x10"), std::nullopt);
}

TEST(InputRangeTest, RangeStepsByTheSpinButtonStep) {
  EXPECT_EQ(ParseInputRange("1:3", kVoltsArgument).values(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ParseInputRange("100:400", kMilliampsArgument).values(), (std::vector<int>{100, 200, 300, 400}));
  EXPECT_EQ(ParseInputRange("998:1000", kMillivoltsArgument).values(), (std::vector<int>{998, 999, 1000}));
  EXPECT_EQ(ParseInputRange("100:10000", kMilliampsArgument).values().size(), 100u);
}

TEST(InputRangeTest, RangeOfOneValueIsStillARange) {
  const InputRange range = ParseInputRange("16:16", kVoltsArgument);
  EXPECT_TRUE(range.writtenAsRange);
  EXPECT_EQ(range.values(), std::vector<int>{16});
}

// The texts that state an input's limits are made from the limits the window
// keeps to; these are the words the help, the man pages and the messages use.
TEST(InputRangeTest, LimitsAreStatedInWords) {
  struct Case {
    const InputArgument* input;
    const char* rule;
    const char* help;
    const char* summary;
  };
  for (const Case& c : {
           Case{&kVoltsArgument, "напряжение задаётся от 1 до 100 В с шагом 1", "выходное напряжение, В: от 1 до 100",
                "напряжение (от 1 до 100 В)"},
           Case{&kMilliampsArgument, "ток задаётся от 100 до 10000 мА с шагом 100",
                "ток нагрузки, мА: от 100 до 10000, кратно 100", "ток (от 100 до 10000 мА с шагом 100)"},
           Case{&kMillivoltsArgument, "амплитуда пульсаций задаётся от 1 до 1000 мВ с шагом 1",
                "амплитуда пульсаций, мВ: от 1 до 1000", "амплитуда пульсаций (от 1 до 1000 мВ)"},
       }) {
    EXPECT_EQ(InputRule(*c.input), c.rule);
    EXPECT_EQ(InputHelp(*c.input), c.help);
    EXPECT_EQ(InputSummary(*c.input), c.summary);
  }
}

}  // namespace
}  // namespace dorvantel::cli
