#include "core/translate.h"

#include <vector>

namespace dorvantel::words {
namespace {

Translator installed = nullptr;
std::string installedLanguage = "ru";

}  // namespace

void InstallTranslator(Translator translator, std::string_view language) {
  installed = translator;
  installedLanguage = translator ? std::string(language) : std::string("ru");
}

std::string translate(const char* context, const char* source) {
  return installed ? installed(context, source) : std::string(source);
}

const std::string& TranslationLanguage() { return installedLanguage; }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> given(arguments);
  std::string text;
  text.reserve(pattern.size() + 16 * given.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < given.size()) {
      text += given[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace dorvantel::words
