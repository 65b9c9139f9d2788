#include "catalog/load_diode_base.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/cp1251.h"
#include "core/number_text.h"

namespace dorvantel {
namespace {

const std::string kMissingFile = "Файл Diode_Base.diod не найден";
const std::string kBadData = "Файл Diod_Base.diod содержит неправильные данные.\n";

constexpr int kEnd = -1;
constexpr char kEndOfText = '\x1A';

// The file as a text stream: carriage returns vanish and 0x1A ends it.
// C stdio rather than iostreams, because only ferror tells a read error from
// the end of the file.
class TextReader {
 public:
  explicit TextReader(std::FILE* file) : file_(file) {}

  int peek() {
    if (!pending_) pending_ = fetch();
    return *pending_;
  }
  int get() {
    const int c = peek();
    pending_.reset();
    if (c == '\n') ++line_;
    return c;
  }
  int line() const { return line_; }
  bool failed() const { return std::ferror(file_) != 0; }

 private:
  int fetch() {
    if (ended_) return kEnd;
    for (;;) {
      const int c = std::getc(file_);
      if (c == EOF || c == static_cast<unsigned char>(kEndOfText)) {
        ended_ = true;
        return kEnd;
      }
      if (c != '\r') return c;
    }
  }

  std::FILE* file_;
  std::optional<int> pending_;
  bool ended_ = false;
  int line_ = 1;
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void SkipSpace(TextReader& reader) {
  while (IsSpace(reader.peek())) reader.get();
}

// A run of non-space bytes, at most `limit` + 1 of them kept (enough to tell
// that it is too long).
std::string ReadToken(TextReader& reader, std::size_t limit) {
  std::string token;
  while (reader.peek() != kEnd && !IsSpace(reader.peek())) {
    const char c = static_cast<char>(reader.get());
    if (token.size() <= limit) token += c;
  }
  return token;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [+|-] digits [. digits] [(e|E) [+|-] digits], with at least one mantissa
// digit; the value must be a finite double.
std::optional<double> ReadCatalogNumber(std::string_view token) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
  const std::size_t numberStart = !token.empty() && token[0] == '+' ? 1 : 0;
  int mantissaDigits = 0;
  for (; i < n && IsDigit(token[i]); ++i) ++mantissaDigits;
  if (i < n && token[i] == '.') {
    for (++i; i < n && IsDigit(token[i]); ++i) ++mantissaDigits;
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < n && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    int exponentDigits = 0;
    for (; i < n && IsDigit(token[i]); ++i) ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  double value = 0;
  const char* first = token.data() + numberStart;
  const char* last = token.data() + n;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

constexpr std::array<const char*, 4> kNumberRoles = {
    "прямого падения напряжения", "прямого тока", "обратного тока", "обратного напряжения"};

std::string RecordPlace(int recordNumber, int line) {
  return "Запись " + std::to_string(recordNumber) + " (строка " + std::to_string(line) + ")";
}

// Stops the reading with a message and an end request.
void Refuse(CatalogHost& host, const std::string& message) {
  host.showCatalogError(message);
  host.requestEnd();
}

}  // namespace

void LoadDiodeBase(DiodeBase& base, const std::filesystem::path& file, char separator, CatalogHost& host) {
  host.hideMainWindow();
  std::error_code error;
  std::unique_ptr<std::FILE, FileCloser> stream;
  if (!std::filesystem::is_directory(file, error)) stream.reset(std::fopen(file.c_str(), "rb"));
  if (!stream) {
    host.showCatalogError(kMissingFile);
    host.requestEnd();
    return;
  }

  TextReader reader(stream.get());
  bool refused = false;
  bool endMet = false;
  while (!endMet) {
    SkipSpace(reader);
    if (reader.peek() == kEnd) break;
    const int recordNumber = base.count() + 1;
    const int line = reader.line();
    const std::string name = ReadToken(reader, sizeof(DiodeRecord::name) - 1);
    if (name.size() >= sizeof(DiodeRecord::name)) {
      Refuse(host, kBadData + RecordPlace(recordNumber, line) + ": имя типа диода «" + DecodeCp1251(name.substr(0, sizeof(DiodeRecord::name) - 1)) +
                       "…» длиннее 15 байт.");
      refused = true;
      break;
    }
    if (name.find('\0') != std::string::npos) {
      Refuse(host, kBadData + RecordPlace(recordNumber, line) + ": имя типа диода содержит нулевой байт.");
      refused = true;
      break;
    }
    if (base.full()) {
      Refuse(host, kBadData + "Типов диодов больше " + std::to_string(DiodeBase::kSlots) + ": запись " +
                       std::to_string(recordNumber) + " (" + DecodeCp1251(name) + ", строка " + std::to_string(line) +
                       ") не помещается в таблицу.");
      refused = true;
      break;
    }

    // In file order: Upad, Ipr, Iobr, Uobr. Numbers that the end of the
    // file cuts off stay 0.
    std::array<double, 4> values{};
    for (std::size_t v = 0; v < values.size(); ++v) {
      SkipSpace(reader);
      if (reader.peek() == kEnd) {
        endMet = true;
        break;
      }
      const std::string token = ReadToken(reader, 64);
      const std::optional<double> number = ReadCatalogNumber(token);
      if (!number) {
        Refuse(host, kBadData + RecordPlace(recordNumber, line) + ", " + DecodeCp1251(name) + ": «" +
                         DecodeCp1251(token) + "» на месте " + kNumberRoles[v] + " не является числом.");
        refused = true;
        break;
      }
      values[v] = *number;
      if (reader.peek() == kEnd) endMet = true;
    }
    if (refused) break;
    if (reader.failed()) break;

    const auto [Upad, Ipr, Iobr, Uobr] = values;
    if (Upad > kUpadLimit || Ipr > kIprLimit || Iobr > kIobrLimit || Uobr > kUobrLimit) {
      host.showCatalogError(kBadData + DecodeCp1251(name) + " " + GeneralText(Upad, separator) + " " +
                            GeneralText(Ipr, separator) + " " + GeneralText(Iobr, separator) + " " +
                            GeneralText(Uobr, separator));
      host.requestEnd();
    }
    base.append(name, Upad, Ipr, Iobr, Uobr);
  }

  if (!refused && reader.failed()) {
    Refuse(host, "Ошибка чтения файла Diode_Base.diod: файл прочитан не полностью.");
    refused = true;
  }
  stream.reset();

  if (!refused && base.count() < DiodeBase::kMinimumCount) {
    host.showCatalogError("Файл Diod_Base.diod  был изменен.\nМинимальное количество типов диодов должно быть не менее " +
                          IntegerText(DiodeBase::kMinimumCount) + ".");
    host.requestEnd();
  }
  host.showMainWindow();
}

}  // namespace dorvantel
