#include "cli/catalog_messages.h"

namespace dorvantel::cli {

std::string RefusalText(const std::string& lead, const std::string& path, const std::vector<std::string>& messages) {
  std::string text = lead + " \"" + path + "\" отклонён:\n";
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (i > 0) text += "\n";
    text += messages[i] + "\n";
  }
  return text;
}

std::string TypesWord(int count) {
  const int lastTwo = count % 100;
  const int last = count % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return "типов";
  if (last == 1) return "тип";
  if (last >= 2 && last <= 4) return "типа";
  return "типов";
}

std::string CatalogSummary(const std::string& path, int count) {
  return "Каталог \"" + path + "\": " + std::to_string(count) + " " + TypesWord(count) + " диодов, ошибок нет.\n";
}

}  // namespace dorvantel::cli
