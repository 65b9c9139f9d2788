// The catalog's words: the window's fixed texts, the command line's texts
// that name the file read and the real reason, and its summary lines.
#include "wording/catalog_words.h"

#include <gtest/gtest.h>

#include "wording/counted_word.h"
#include "wording/translate.h"

namespace dorvantel::words {
namespace {

CatalogRefusal Refusal(CatalogProblem problem) {
  CatalogRefusal refusal;
  refusal.problem = problem;
  return refusal;
}

struct OpeningCase {
  const char* why;
  CatalogRefusal refusal;
  std::string commandLine;  // for the catalog "/tmp/c"
};

void PrintTo(const OpeningCase& opening, std::ostream* out) { *out << opening.why; }

class OpeningTest : public ::testing::TestWithParam<OpeningCase> {};

// The window says "не найден" whatever kept the file from opening, as it
// always has; the command line says what it was.
TEST_P(OpeningTest, TheWindowKeepsItsTextAndTheCommandLineTellsTheReason) {
  EXPECT_EQ(WindowCatalogText(GetParam().refusal, ','), "Файл Diode_Base.diod не найден");
  EXPECT_EQ(CommandLineCatalogText(GetParam().refusal, ',', "/tmp/c"), GetParam().commandLine);
}

CatalogRefusal SystemError(int error) {
  CatalogRefusal refusal = Refusal(CatalogProblem::CannotOpen);
  refusal.systemError = error;
  return refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Problems, OpeningTest,
    ::testing::Values(
        OpeningCase{"nothing there", Refusal(CatalogProblem::Missing), "Файл /tmp/c не найден"},
        OpeningCase{"a folder", Refusal(CatalogProblem::IsAFolder), "Файл /tmp/c не прочитан: это папка, а не файл."},
        OpeningCase{"a loop of links", Refusal(CatalogProblem::LinkLoop),
                    "Файл /tmp/c не прочитан: символические ссылки на этом пути замкнуты в круг."},
        OpeningCase{"an unreadable file", Refusal(CatalogProblem::NoReadPermission),
                    "Файл /tmp/c не прочитан: нет прав на чтение этого файла."},
        OpeningCase{"a folder that cannot be entered", Refusal(CatalogProblem::NoFolderPermission),
                    "Файл /tmp/c не прочитан: нет прав на вход в папку на этом пути."},
        OpeningCase{"another reason, by the error's name", SystemError(ENAMETOOLONG),
                    "Файл /tmp/c не прочитан: ошибка системы ENAMETOOLONG."},
        OpeningCase{"an error without a name, by its number", SystemError(100000),
                    "Файл /tmp/c не прочитан: ошибка системы 100000."}));

// The window's texts name the file as they always have, two ways; the
// command line names the file it read in their places, and nowhere else.
TEST(CatalogWordsTest, TheCommandLineNamesThePathWhereTheWindowNamesItsFile) {
  CatalogRefusal pipe = Refusal(CatalogProblem::NotARegularFile);
  pipe.kind = FileKind::NamedPipe;
  EXPECT_EQ(WindowCatalogText(pipe, '.'), "Файл Diode_Base.diod не прочитан: это именованный канал, а не обычный файл.");
  EXPECT_EQ(CommandLineCatalogText(pipe, '.', "a b.diod"),
            "Файл a b.diod не прочитан: это именованный канал, а не обычный файл.");

  const CatalogFault few = TooFewTypes{99};
  EXPECT_EQ(WindowCatalogText(few, '.'),
            "Файл Diod_Base.diod  был изменен.\nМинимальное количество типов диодов должно быть не менее 100.");
  EXPECT_EQ(CommandLineCatalogText(few, '.', "a b.diod"),
            "Файл a b.diod  был изменен.\nМинимальное количество типов диодов должно быть не менее 100.");

  // A token that happens to spell the file's name stays as the file has it.
  CatalogRefusal token = Refusal(CatalogProblem::NotANumber);
  token.record = 7;
  token.line = 9;
  token.name = "Diode_Base.diod";
  token.token = "Diod_Base.diod";
  token.number = CatalogNumber::ReverseVoltage;
  EXPECT_EQ(CommandLineCatalogText(token, '.', "/c"),
            "Файл /c содержит неправильные данные.\nЗапись 7 (строка 9), Diode_Base.diod: «Diod_Base.diod» на месте "
            "обратного напряжения не является числом.");
}

TEST(CatalogWordsTest, ABadRecordTakesTheCallersSeparator) {
  const CatalogFault bad = BadRecord{"КД213А", 60, 1.5, 0.05, 1e15};
  EXPECT_EQ(WindowCatalogText(bad, ','), "Файл Diod_Base.diod содержит неправильные данные.\nКД213А 60 1,5 0,05 1E15");
  EXPECT_EQ(CommandLineCatalogText(bad, '.', "x.diod"), "Файл x.diod содержит неправильные данные.\nКД213А 60 1.5 0.05 1E15");
}

// Every text goes through translate(): a translation installed reaches it.
TEST(CatalogWordsTest, TextsGoThroughTheTranslation) {
  InstallTranslator([](const char* context, const char* source) {
    return std::string(context) == "CatalogWords" ? "[" + std::string(source) + "]" : std::string(source);
  });
  const std::string missing = WindowCatalogText(Refusal(CatalogProblem::Missing), '.');
  const std::string folder = CommandLineCatalogText(Refusal(CatalogProblem::IsAFolder), '.', "c");
  const std::string summary = RefusalSummary("c", 2);
  InstallTranslator(nullptr);
  EXPECT_EQ(missing, "[Файл Diode_Base.diod не найден]");
  EXPECT_EQ(folder, "[Файл c не прочитан: [это папка, а не файл].]");
  EXPECT_EQ(summary, "[Каталог \"c\" отклонён: 2 [ошибки].]\n");
}

TEST(CatalogWordsTest, CountAgreesWithTheNoun) {
  struct Case {
    int count;
    const char* word;
  };
  for (const Case& c : {Case{0, "типов"}, Case{1, "тип"}, Case{2, "типа"}, Case{4, "типа"}, Case{5, "типов"},
                        Case{11, "типов"}, Case{12, "типов"}, Case{14, "типов"}, Case{21, "тип"}, Case{100, "типов"},
                        Case{101, "тип"}, Case{111, "типов"}, Case{112, "типов"}, Case{122, "типа"},
                        Case{400, "типов"}}) {
    EXPECT_EQ(CountedWord(c.count, "тип", "типа", "типов"), c.word) << c.count;
  }
  EXPECT_EQ(CatalogSummary("a/b.diod", 153), "Каталог \"a/b.diod\": 153 типа диодов, ошибок нет.\n");
  EXPECT_EQ(RefusalSummary("a/b.diod", 1), "Каталог \"a/b.diod\" отклонён: 1 ошибка.\n");
  EXPECT_EQ(RefusalSummary("a/b.diod", 5), "Каталог \"a/b.diod\" отклонён: 5 ошибок.\n");
}

TEST(CatalogWordsTest, RefusalNamesThePathAndKeepsEachTextWhole) {
  EXPECT_EQ(RefusedCatalogText("prog", "x.diod", {"Файл x.diod не найден"}),
            "prog: каталог \"x.diod\" отклонён:\nФайл x.diod не найден\n");
  EXPECT_EQ(RefusedCatalogText("prog", "x.diod", {"первая\nстрока 2", "вторая"}),
            "prog: каталог \"x.diod\" отклонён:\nпервая\nстрока 2\n\nвторая\n");
  EXPECT_EQ(SearchedFoldersText({}), "");
  EXPECT_EQ(SearchedFoldersText({"/a", "b/c"}), "Просмотрены папки:\n  /a\n  b/c\n");
}

}  // namespace
}  // namespace dorvantel::words
