#include "core/cp1251.h"

#include <algorithm>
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

// Converts `text` piece by piece around each `gap`, which iconv cannot take,
// writing `standIn` in its place.
std::string ConvertAround(std::string_view text, std::string_view gap, std::string_view standIn, Converter& convert) {
  std::string result;
  for (std::size_t start = 0;;) {
    const std::size_t stop = std::min(text.find(gap, start), text.size());
    result += convert(text.substr(start, stop - start));
    if (stop == text.size()) return result;
    result += standIn;
    start = stop + gap.size();
  }
}

}  // namespace

std::string DecodeCp1251(std::string_view bytes) {
  static Converter decode("UTF-8", "CP1251");
  return ConvertAround(bytes, std::string_view(&kUnassigned, 1), kUnassignedUtf8, decode);
}

std::string EncodeCp1251(std::string_view utf8) {
  static Converter encode("CP1251", "UTF-8");
  return ConvertAround(utf8, kUnassignedUtf8, std::string_view(&kUnassigned, 1), encode);
}

}  // namespace dorvantel
