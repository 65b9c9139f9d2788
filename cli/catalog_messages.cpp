#include "cli/catalog_messages.h"

#include <algorithm>
#include <string_view>

#include "catalog/load_diode_base.h"

namespace dorvantel::cli {

std::string RefusalText(const std::string& lead, const std::string& path, const std::vector<std::string>& messages) {
  std::string text = lead + " \"" + path + "\" отклонён:\n";
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (i > 0) text += "\n";
    text += messages[i] + "\n";
  }
  return text;
}

std::string CountedWord(int count, const std::string& one, const std::string& two, const std::string& five) {
  const int lastTwo = count % 100;
  const int last = count % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return five;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return two;
  return five;
}

std::string TypesWord(int count) { return CountedWord(count, "тип", "типа", "типов"); }

std::vector<std::string> NamingThePath(const std::vector<std::string>& messages, const std::string& path) {
  const std::string_view names[] = {kCatalogFileName, "Diod_Base.diod"};
  std::vector<std::string> named;
  for (const std::string& message : messages) {
    std::string text;
    for (std::size_t i = 0; i < message.size();) {
      const auto name = std::find_if(std::begin(names), std::end(names),
                                     [&](std::string_view n) { return message.compare(i, n.size(), n) == 0; });
      if (name != std::end(names)) {
        text += path;
        i += name->size();
      } else {
        text += message[i++];
      }
    }
    named.push_back(std::move(text));
  }
  return named;
}

std::string RefusalSummary(const std::string& path, int messageCount) {
  return "Каталог \"" + path + "\" отклонён: " + std::to_string(messageCount) + " " +
         CountedWord(messageCount, "ошибка", "ошибки", "ошибок") + ".\n";
}

std::string CatalogSummary(const std::string& path, int count) {
  return "Каталог \"" + path + "\": " + std::to_string(count) + " " + TypesWord(count) + " диодов, ошибок нет.\n";
}

}  // namespace dorvantel::cli
