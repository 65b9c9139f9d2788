#include "core/cp1251.h"

#include <cerrno>
#include <iconv.h>

namespace dorvantel {
namespace {

constexpr char kUnassigned = '\x98';
constexpr std::string_view kUnassignedUtf8 = "\xC2\x98";  // U+0098

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw EncodingError(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts the whole input or throws.
  std::string operator()(std::string_view input) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::string output(input.size() * 2 + 8, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    while (inLeft > 0) {
      if (iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) {
        const std::size_t used = output.size() - outLeft;
        output.resize(output.size() * 2);
        out = output.data() + used;
        outLeft = output.size() - used;
        continue;
      }
      throw EncodingError("text cannot be converted to Windows-1251");
    }
    output.resize(output.size() - outLeft);
    return output;
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::string DecodeCp1251(std::string_view bytes) {
  static Converter decode("UTF-8", "CP1251");
  std::string result;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t stop = bytes.find(kUnassigned, start);
    if (stop == std::string_view::npos) stop = bytes.size();
    result += decode(bytes.substr(start, stop - start));
    if (stop == bytes.size()) break;
    result += kUnassignedUtf8;
    start = stop + 1;
  }
  return result;
}

std::string EncodeCp1251(std::string_view utf8) {
  static Converter encode("CP1251", "UTF-8");
  std::string result;
  std::size_t start = 0;
  while (start <= utf8.size()) {
    std::size_t stop = utf8.find(kUnassignedUtf8, start);
    if (stop == std::string_view::npos) stop = utf8.size();
    result += encode(utf8.substr(start, stop - start));
    if (stop == utf8.size()) break;
    result += kUnassigned;
    start = stop + kUnassignedUtf8.size();
  }
  return result;
}

}  // namespace dorvantel
