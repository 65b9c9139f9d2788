#pragma once
// The progress of a long sweep on standard error: rows done, rate, time left.
#include <chrono>
#include <cstdint>
#include <string>

namespace dorvantel::cli {

// "[####----]  52 % 5 200 000 из 10 000 000 строк, 200 000 строк/с, ещё 0:00:24"
// (within 80 columns), cut to `width` columns. `elapsed` is the time since the start.
std::string ProgressText(std::int64_t done, std::int64_t total, std::chrono::duration<double> elapsed, int width);

// "12 345 678": digits in groups of three, as the window groups none but a
// person reads a count of millions more easily.
std::string GroupedDigits(std::int64_t value);

// Draws ProgressText on a terminal's line, at most a few times a second, and
// erases it when done. Draws nothing when `fd` is not a terminal.
class ProgressBar {
 public:
  ProgressBar(std::int64_t total, int fd);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `done` rows have been delivered.
  void update(std::int64_t done);
  // Takes the bar off the line, so that other text can go there (standard
  // output on the same terminal, a message). The next update draws it again.
  void erase();

 private:
  using Clock = std::chrono::steady_clock;
  void draw();

  std::int64_t total_;
  int fd_;
  bool active_;
  bool shown_ = false;
  std::int64_t done_ = 0;
  Clock::time_point start_;
  Clock::time_point lastDrawn_;
};

}  // namespace dorvantel::cli
