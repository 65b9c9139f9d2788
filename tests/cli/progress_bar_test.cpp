#include "cli/progress_bar.h"

#include <gtest/gtest.h>

namespace dorvantel::cli {
namespace {

using Seconds = std::chrono::duration<double>;

TEST(ProgressBarTest, CountsAreGroupedByThousands) {
  EXPECT_EQ(GroupedDigits(0), "0");
  EXPECT_EQ(GroupedDigits(999), "999");
  EXPECT_EQ(GroupedDigits(1000), "1 000");
  EXPECT_EQ(GroupedDigits(10000000), "10 000 000");
  EXPECT_EQ(GroupedDigits(123456789), "123 456 789");
}

TEST(ProgressBarTest, ShowsRowsRateAndTimeLeft) {
  struct Case {
    std::int64_t done;
    std::int64_t total;
    double seconds;
    const char* text;
  };
  for (const Case& c : {
           Case{5200000, 10000000, 26, "[####----]  52 % 5 200 000 из 10 000 000 строк, 200 000 строк/с, ещё 0:00:24"},
           Case{0, 10000000, 0.5, "[--------]   0 % 0 из 10 000 000 строк"},
           Case{1000, 1000, 2, "[########] 100 % 1 000 из 1 000 строк, 500 строк/с, ещё 0:00:00"},
           // hours, and time left rounded up
           Case{1, 10001, 1, "[--------]   0 % 1 из 10 001 строк, 1 строк/с, ещё 2:46:40"},
       }) {
    EXPECT_EQ(ProgressText(c.done, c.total, Seconds(c.seconds), 200), c.text);
  }
}

TEST(ProgressBarTest, FitsTheTerminalWidth) {
  // The longest text, of the largest sweep, fits a terminal of 80 columns.
  const std::string longest = ProgressText(5200000, 10000000, Seconds(26), 1000);
  EXPECT_EQ(ProgressText(5200000, 10000000, Seconds(26), 80), longest);
  EXPECT_EQ(ProgressText(5200000, 10000000, Seconds(26), 40), "[####----]  52 % 5 200 000 из 10 000 00");
  // 39 characters, multi-byte or not
}

}  // namespace
}  // namespace dorvantel::cli
