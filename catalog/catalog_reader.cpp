#include "catalog/catalog_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <utility>

#include "core/ascii.h"
#include "core/cp1251.h"

namespace dorvantel {
namespace {

constexpr int kEnd = -1;
constexpr int kNothingSeen = -2;
constexpr char kEndOfText = '\x1A';
constexpr std::size_t kChunkBytes = 64 * 1024;

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

FileKind KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return FileKind::NamedPipe;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  return FileKind::Device;
}

CatalogRefusal Refusal(CatalogProblem problem) {
  CatalogRefusal refusal;
  refusal.problem = problem;
  return refusal;
}

CatalogRefusal NotAFile(mode_t mode) {
  CatalogRefusal refusal = Refusal(CatalogProblem::NotARegularFile);
  refusal.kind = KindOf(mode);
  return refusal;
}

// Why stat() or open() failed on the catalog's path.
CatalogRefusal Unopened(int error, bool opening) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:  // a file where the path wants a folder: nothing there either
      return Refusal(CatalogProblem::Missing);
    case ELOOP:
      return Refusal(CatalogProblem::LinkLoop);
    case EACCES:
    case EPERM:
      // stat() needs only to enter the folders on the path; open() needs to
      // read the file as well.
      return Refusal(opening ? CatalogProblem::NoReadPermission : CatalogProblem::NoFolderPermission);
    default:
      break;
  }
  CatalogRefusal refusal = Refusal(CatalogProblem::CannotOpen);
  refusal.systemError = error;
  return refusal;
}

enum class NumberReading { Read, NotANumber, TooLarge, TooSmall };

// Whether a number whose double is out of range lies above the range or
// next to zero. Its value is 0.d... x 10^magnitude, where d is its first
// significant digit. `token` follows the number grammar and is not zero.
bool AboveTheRange(std::string_view token) {
  std::size_t i = token[0] == '+' || token[0] == '-' ? 1 : 0;
  long long magnitude = 0;
  bool significant = false;
  bool fraction = false;
  for (; i < token.size() && (IsDigit(token[i]) || token[i] == '.'); ++i) {
    if (token[i] == '.') {
      fraction = true;
      continue;
    }
    significant = significant || token[i] != '0';
    if (!fraction && significant) ++magnitude;   // a digit before the point, from the first significant one
    if (fraction && !significant) --magnitude;   // a zero between the point and the first significant digit
  }
  long long exponent = 0;
  if (i < token.size()) {  // e, then the exponent's sign and digits
    ++i;
    const bool negative = token[i] == '-';
    if (token[i] == '+' || token[i] == '-') ++i;
    for (; i < token.size(); ++i) exponent = std::min(exponent * 10 + (token[i] - '0'), 1'000'000'000'000LL);
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent > 0;
}

// Reads `token` by the number grammar of the header.
NumberReading ReadNumber(std::string_view token, double& value) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
  std::size_t mantissaDigits = 0;
  for (; i < n && IsDigit(token[i]); ++i) ++mantissaDigits;
  if (i < n && token[i] == '.') {
    for (++i; i < n && IsDigit(token[i]); ++i) ++mantissaDigits;
  }
  if (mantissaDigits == 0) return NumberReading::NotANumber;
  if (i < n && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    for (; i < n && IsDigit(token[i]); ++i) ++exponentDigits;
    if (exponentDigits == 0) return NumberReading::NotANumber;
  }
  if (i != n) return NumberReading::NotANumber;
  // from_chars takes no plus sign; it reads the whole text exactly.
  const char* first = token.data() + (token[0] == '+' ? 1 : 0);
  const char* last = token.data() + n;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range) {
    return AboveTheRange(token) ? NumberReading::TooLarge : NumberReading::TooSmall;
  }
  if (error != std::errc() || end != last) return NumberReading::NotANumber;
  return NumberReading::Read;
}

// A refusal of the record that begins at `line`.
CatalogRefusal RecordRefusal(CatalogProblem problem, int recordNumber, int line) {
  CatalogRefusal refusal = Refusal(problem);
  refusal.record = recordNumber;
  refusal.line = line;
  return refusal;
}

}  // namespace

std::variant<CatalogReader, CatalogRefusal> CatalogReader::Open(const std::filesystem::path& file) {
  // Looked at before it is opened: opening a device can act on it.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return Unopened(errno, false);
  if (S_ISDIR(status.st_mode)) return Refusal(CatalogProblem::IsAFolder);
  if (!S_ISREG(status.st_mode)) return NotAFile(status.st_mode);
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Unopened(errno, true);
  // What was opened may have been put there after the look.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return NotAFile(status.st_mode);
  }
  return CatalogReader(fd);
}

CatalogReader::CatalogReader(int fd) : fd_(fd), buffer_(kChunkBytes) {}

CatalogReader::~CatalogReader() {
  if (fd_ >= 0) ::close(fd_);
}

CatalogReader::CatalogReader(CatalogReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      buffered_(other.buffered_),
      position_(other.position_),
      contentBytes_(other.contentBytes_),
      pending_(other.pending_),
      ended_(other.ended_),
      readFailed_(other.readFailed_),
      tooLong_(other.tooLong_),
      finished_(other.finished_),
      line_(other.line_),
      recordsRead_(other.recordsRead_) {}

int CatalogReader::fetch() {
  for (;;) {
    if (ended_) return kEnd;
    if (position_ == buffered_) {
      ssize_t count;
      while ((count = ::read(fd_, buffer_.data(), buffer_.size())) < 0 && errno == EINTR) {
      }
      if (count <= 0) {
        readFailed_ = count < 0;
        ended_ = true;
        continue;
      }
      buffered_ = static_cast<std::size_t>(count);
      position_ = 0;
    }
    const char c = buffer_[position_++];
    if (c == kEndOfText) {
      ended_ = true;
      continue;
    }
    if (++contentBytes_ > kLongestCatalogBytes) {
      tooLong_ = true;
      ended_ = true;
      continue;
    }
    if (c != '\r') return static_cast<unsigned char>(c);
  }
}

int CatalogReader::peek() {
  if (pending_ == kNothingSeen) pending_ = fetch();
  return pending_;
}

int CatalogReader::get() {
  const int c = peek();
  pending_ = kNothingSeen;
  if (c == '\n') ++line_;
  return c;
}

void CatalogReader::skipSpace() {
  while (IsSpace(peek())) get();
}

std::string CatalogReader::readToken() {
  std::string token;
  while (peek() != kEnd && !IsSpace(peek())) token += static_cast<char>(get());
  return token;
}

std::optional<CatalogRefusal> CatalogReader::stopped() const {
  if (readFailed_) return Refusal(CatalogProblem::ReadError);
  if (tooLong_) return Refusal(CatalogProblem::TooLong);
  return std::nullopt;
}

CatalogItem CatalogReader::next() {
  if (finished_) return CatalogEnd{};
  // Whatever follows, no more is read after it.
  const auto finish = [this](CatalogItem item) {
    finished_ = !std::holds_alternative<CatalogEntry>(item);
    return item;
  };

  skipSpace();
  if (peek() == kEnd) {
    if (auto refusal = stopped()) return finish(*refusal);
    return finish(CatalogEnd{});
  }
  const int recordNumber = recordsRead_ + 1;
  const int line = line_;
  CatalogEntry entry;
  entry.name = readToken();
  if (auto refusal = stopped()) return finish(*refusal);
  if (entry.name.size() > kLongestNameBytes) {
    CatalogRefusal refusal = RecordRefusal(CatalogProblem::NameTooLong, recordNumber, line);
    refusal.name = DecodeCp1251(entry.name.substr(0, kLongestNameBytes));
    return finish(refusal);
  }
  if (entry.name.find('\0') != std::string::npos) {
    return finish(RecordRefusal(CatalogProblem::NameHasZeroByte, recordNumber, line));
  }
  if (recordsRead_ == DiodeBase::kSlots) {
    CatalogRefusal refusal = RecordRefusal(CatalogProblem::TooManyTypes, recordNumber, line);
    refusal.name = DecodeCp1251(entry.name);
    return finish(refusal);
  }

  // In file order; numbers that the end of the file cuts off stay 0.
  const std::array<double*, 4> values = {&entry.Upad, &entry.Ipr, &entry.Iobr, &entry.Uobr};
  for (std::size_t v = 0; v < values.size(); ++v) {
    skipSpace();
    if (peek() == kEnd) break;
    const std::string token = readToken();
    if (auto refusal = stopped()) return finish(*refusal);
    const NumberReading reading = ReadNumber(token, *values[v]);
    if (reading == NumberReading::Read) continue;
    // Nothing is decoded unless the record is refused: a message made for
    // every number took most of the catalog's load time.
    CatalogRefusal refusal = RecordRefusal(CatalogProblem::NotANumber, recordNumber, line);
    if (reading == NumberReading::TooLarge) refusal.problem = CatalogProblem::NumberTooLarge;
    if (reading == NumberReading::TooSmall) refusal.problem = CatalogProblem::NumberTooSmall;
    refusal.name = DecodeCp1251(entry.name);
    refusal.token = DecodeCp1251(token);
    refusal.number = static_cast<CatalogNumber>(v);
    return finish(refusal);
  }
  if (auto refusal = stopped()) return finish(*refusal);
  ++recordsRead_;
  return finish(std::move(entry));
}

}  // namespace dorvantel
