#include "cli/catalog_messages.h"

#include <gtest/gtest.h>

namespace dorvantel::cli {
namespace {

TEST(CatalogMessagesTest, CountAgreesWithTheNoun) {
  struct Case {
    int count;
    const char* word;
  };
  for (const Case& c : {Case{0, "типов"}, Case{1, "тип"}, Case{2, "типа"}, Case{4, "типа"}, Case{5, "типов"},
                        Case{11, "типов"}, Case{12, "типов"}, Case{14, "типов"}, Case{21, "тип"}, Case{100, "типов"},
                        Case{101, "тип"}, Case{111, "типов"}, Case{112, "типов"}, Case{122, "типа"},
                        Case{400, "типов"}}) {
    EXPECT_EQ(TypesWord(c.count), c.word) << c.count;
  }
  EXPECT_EQ(CatalogSummary("a/b.diod", 153), "Каталог \"a/b.diod\": 153 типа диодов, ошибок нет.\n");
}

TEST(CatalogMessagesTest, RefusalNamesThePathAndKeepsEachMessageWhole) {
  EXPECT_EQ(RefusalText("Каталог", "x.diod", {"Файл Diode_Base.diod не найден"}),
            "Каталог \"x.diod\" отклонён:\nФайл Diode_Base.diod не найден\n");
  EXPECT_EQ(RefusalText("Каталог", "x.diod", {"первая\nстрока 2", "вторая"}),
            "Каталог \"x.diod\" отклонён:\nпервая\nстрока 2\n\nвторая\n");
}

}  // namespace
}  // namespace dorvantel::cli
