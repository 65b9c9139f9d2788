#include "cli/progress_bar.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/translate.h"

namespace dorvantel::cli {
namespace {

using words::translate;

// Seldom enough to cost nothing, often enough to look alive.
constexpr std::chrono::milliseconds kRedrawInterval{200};
constexpr int kBarCells = 8;
constexpr int kDefaultWidth = 80;

int TerminalWidth(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultWidth;
}

std::string Duration(double seconds) {
  const auto total = static_cast<std::int64_t>(std::ceil(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
  return text;
}

// Cuts UTF-8 `text` to `columns` characters, one column each.
std::string Cut(const std::string& text, int columns) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (count++ == columns) return text.substr(0, i);
  }
  return text;
}

void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;  // a progress bar is not worth a failure
    done += static_cast<std::size_t>(n);
  }
}

const std::string kEraseLine = "\r\x1b[K";

}  // namespace

std::string GroupedDigits(std::int64_t value) {
  const std::string digits = std::to_string(value);
  const std::size_t sign = value < 0 ? 1 : 0;
  std::string grouped(digits, 0, sign);
  for (std::size_t i = sign; i < digits.size(); ++i) {
    if (i > sign && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

std::string ProgressText(std::int64_t done, std::int64_t total, std::chrono::duration<double> elapsed, int width) {
  const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
  const int filled = std::clamp(static_cast<int>(share * kBarCells), 0, kBarCells);
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a string
  // literal added to a temporary string.
  std::string text = "[";
  text.append(static_cast<std::size_t>(filled), '#');
  text.append(static_cast<std::size_t>(kBarCells - filled), '-');
  text += "] ";
  char percent[8];
  std::snprintf(percent, sizeof percent, "%3d %%", static_cast<int>(share * 100));
  text += percent;
  text += ' ';
  text += GroupedDigits(done);
  text += translate("ProgressBar", " из ");
  text += GroupedDigits(total);
  text += translate("ProgressBar", " строк");
  const double seconds = elapsed.count();
  if (seconds > 0 && done > 0) {
    const double rate = static_cast<double>(done) / seconds;
    text += ", ";
    text += GroupedDigits(static_cast<std::int64_t>(rate));
    text += translate("ProgressBar", " строк/с, ещё ");
    text += Duration(static_cast<double>(total - done) / rate);
  }
  return Cut(text, width - 1);  // the last column would wrap on some terminals
}

ProgressBar::ProgressBar(std::int64_t total, int fd)
    : total_(total), fd_(fd), active_(isatty(fd) == 1), start_(Clock::now()), lastDrawn_(start_) {}

ProgressBar::~ProgressBar() { erase(); }

void ProgressBar::update(std::int64_t done) {
  done_ = done;
  if (!active_) return;
  const Clock::time_point now = Clock::now();
  if (shown_ && now - lastDrawn_ < kRedrawInterval) return;
  if (!shown_ && now - start_ < kRedrawInterval) return;  // a quick run shows no bar at all
  lastDrawn_ = now;
  draw();
}

void ProgressBar::erase() {
  if (!shown_) return;
  WriteAll(fd_, kEraseLine);
  shown_ = false;
}

void ProgressBar::draw() {
  std::string line = "\r";
  line += ProgressText(done_, total_, Clock::now() - start_, TerminalWidth(fd_));
  line += "\x1b[K";
  WriteAll(fd_, line);
  shown_ = true;
}

}  // namespace dorvantel::cli
