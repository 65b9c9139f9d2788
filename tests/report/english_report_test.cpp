// The report in English: the same lines, rules and figures as the Russian
// one, only its words translated, and its file in UTF-8 with CR LF; and the
// field texts that carry Russian words, as they are shown in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "core/translate.h"
#include "design/recalculate.h"
#include "design/shown_text.h"
#include "report/write_report.h"
#include "wording/translation_file.h"

namespace dorvantel {
namespace {

// Fills in the three inputs as a user would type them, then lets Recalculate write the results
// into the same record. The inputs are whole numbers, so the separator shows up in the computed
// figures, as in "17,77" or "17.77".
FieldRecord Calculated(const DiodeBase& base, char separator, int volts, int milliamps, int millivolts) {
  FieldRecord fields(separator);
  fields.setText(Field::OutputVoltage, std::to_string(volts));
  fields.setText(Field::OutputCurrent, std::to_string(milliamps));
  fields.setText(Field::Ripple, std::to_string(millivolts));
  Recalculate(fields, base);
  return fields;
}

// Fitting types with a Cyrillic name among them, one without a reverse
// current and one without a forward drop.
DiodeBase ExampleCatalog() {
  DiodeBase base;
  // The -1 marks a figure the catalog does not give: the reverse current here, the forward drop in
  // NODROP below.
  base.append("KD1", 1.1, 10, -1, 400);
  // The name is written as two literals because a hex escape takes in as many hex digits as follow
  // it: joined, "\xC4213" would be read as one escape too large for a char.
  base.append(
      "\xCA\xC4"
      "213",
      1, 10, 0.2, 200);  // "КД213": the catalog's names are Windows-1251
  base.append("SMALL", 1, 1, 0.01, 400);
  base.append("NODROP", -1, 12, 0.5, 200);
  return base;
}

// Empty lines are kept, but a final line break adds no line of its own, so the text's ending does
// not affect the count.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The figures of a line in order ("17,77", "2200", "0.01"), and the diode
// names, which stay as the catalog writes them.
std::vector<std::string> Figures(const std::string& line) {
  // Diode names are listed so that KD1 is taken whole and not as a bare 1. The Cyrillic name is
  // matched by the UTF-8 bytes of its two letters, after which its 213 follows as an ordinary
  // figure. A capacitor of 2200 µF / 35 V yields "2200" and "35".
  static const std::regex figure(R"([0-9]+([.,][0-9]+)?|KD1|SMALL|NODROP|\xD0\x9A\xD0\x94)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), figure); it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

bool HasCyrillic(const std::string& line) {
  // UTF-8 lead bytes of U+0400..U+04FF, but for the one Cyrillic name.
  std::string rest = line;
  const std::string name = "\xD0\x9A\xD0\x94";
  // The permitted name is cut out wherever it occurs, so that what is left has to be free of
  // Cyrillic.
  for (std::size_t at; (at = rest.find(name)) != std::string::npos;) rest.erase(at, name.size());
  // Russian letters start with D0 or D1 in UTF-8, and neither value can be a continuation byte, so
  // a plain byte search is enough. The µ of µF is C2 B5 and passes.
  return rest.find('\xD0') != std::string::npos || rest.find('\xD1') != std::string::npos;
}

// The installed translation is state of the whole program, so it is put in place before each test
// and removed after it. GoogleTest calls TearDown even when an assertion in SetUp has failed, and
// skips the test body in that case.
class EnglishReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto file = words::FindTranslationFile(words::Language::English, {DORVANTEL_BUILD_DATA});
    ASSERT_TRUE(file) << "no compiled English translation under " << DORVANTEL_BUILD_DATA;
    ASSERT_TRUE(words::InstallTranslationFile(words::Language::English, *file));
  }
  void TearDown() override { words::RemoveTranslation(); }

  // The report of `fields` in Russian, the translation set aside meanwhile.
  static std::string RussianText(const FieldRecord& fields, const DiodeBase& base) {
    // The file is used below without a check because SetUp has already asserted that it can be
    // found.
    const auto file = words::FindTranslationFile(words::Language::English, {DORVANTEL_BUILD_DATA});
    words::RemoveTranslation();
    std::string text = ReportText(fields, base);
    // Must come before returning: the callers go on to ask for the English text, which would
    // otherwise come out in Russian.
    words::InstallTranslationFile(words::Language::English, *file);
    return text;
  }
};

TEST_F(EnglishReportTest, SameLinesAndFiguresOverASweepOfDesignsOnlyTheWordsDiffer) {
  const DiodeBase base = ExampleCatalog();
  int designs = 0;
  for (char separator : {',', '.'}) {
    for (int volts : {1, 5, 16, 48, 100}) {
      for (int milliamps : {100, 900, 4000, 10000}) {
        for (int millivolts : {1, 10, 250, 1000}) {
          // One record serves both reports, so a difference between them can come only from the
          // wording and not from the calculation.
          const FieldRecord fields = Calculated(base, separator, volts, milliamps, millivolts);
          const std::vector<std::string> russian = Lines(RussianText(fields, base));
          const std::vector<std::string> english = Lines(ReportText(fields, base));
          const std::string design =
              std::to_string(volts) + " V " + std::to_string(milliamps) + " mA " + std::to_string(millivolts) + " mV";
          // An ASSERT, since the loop below indexes both lists with the same i.
          ASSERT_EQ(english.size(), russian.size()) << design;
          for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(Figures(english[i]), Figures(russian[i])) << design << ", line " << i << ": " << english[i];
            EXPECT_FALSE(HasCyrillic(english[i])) << design << ", line " << i << ": " << english[i];
            // True for lines made up solely of stars and dashes, and for empty ones. Section
            // titles are left out: their star counts depend on the length of the title.
            if (russian[i].find_first_not_of("*-") == std::string::npos) {
              EXPECT_EQ(english[i], russian[i]);
            }
            if (russian[i].find('\t') != std::string::npos) {
              EXPECT_EQ(std::count(english[i].begin(), english[i].end(), '\t'),
                        std::count(russian[i].begin(), russian[i].end(), '\t'))
                  << "the diode table keeps its columns, line " << i;
            }
          }
          ++designs;
        }
      }
    }
  }
  // 2 separators x 5 voltages x 4 currents x 4 ripples. The count shows that the sweep really went
  // through all its designs.
  EXPECT_EQ(designs, 160);
}

TEST_F(EnglishReportTest, SectionTitlesStandAmidStarsAsWideAsTheRules) {
  const DiodeBase base = ExampleCatalog();
  const std::string text = ReportText(Calculated(base, '.', 16, 4000, 10), base);
  // 27 + 10 + 28 = 65 characters, the width of the dashed rule. The 55 stars cannot be halved, so
  // the odd one goes to the right; the title below has 46 and splits evenly into 23 and 23.
  EXPECT_NE(text.find(std::string("\n") + std::string(27, '*') + "Input data" + std::string(28, '*') + "\n"), std::string::npos);
  EXPECT_NE(text.find(std::string("\n") + std::string(23, '*') + "Calculation results" + std::string(23, '*') + "\n"),
            std::string::npos);
  EXPECT_NE(text.find("Transformer secondary voltage : 17.77 V\n"), std::string::npos);
  EXPECT_NE(text.find("Capacitor working voltage : at least 25.13 V\n"), std::string::npos);
  // Split before the F, which is itself a hex digit and would be drawn into the escape.
  EXPECT_NE(text.find("Capacitor to use : 2200 \xC2\xB5"
                      "F / 35 V\n"),
            std::string::npos);  // "µF /"
}

TEST_F(EnglishReportTest, TheFileIsUtf8WithCrLfAndNoFinalLineBreak) {
  const DiodeBase base = ExampleCatalog();
  const FieldRecord fields = Calculated(base, ',', 16, 4000, 10);
  EXPECT_EQ(ReportFileCodePage(), ReportCodePage::Utf8);
  const std::string bytes = ReportBytes(fields, base);
  std::string expected;
  // Builds the expected bytes from the text itself, putting a CR before each LF and changing
  // nothing else.
  for (char c : ReportText(fields, base)) {
    if (c == '\n') expected += '\r';
    expected += c;
  }
  EXPECT_EQ(bytes, expected) << "the text's UTF-8 as it is, the line breaks as the Russian file's";
  EXPECT_NE(bytes.find("\xD0\x9A\xD0\x94"), std::string::npos) << "the Cyrillic name in UTF-8";
  // 67 bytes are CR LF and the 65 dashes of the closing rule: the file stops right after the last
  // dash.
  EXPECT_EQ(bytes.substr(bytes.size() - 67), "\r\n" + std::string(65, '-'));
  // Asked for, the Russian code page still takes the English text.
  const std::string windows1251 = ReportBytes(fields, base, ReportCodePage::Windows1251);
  EXPECT_NE(windows1251.find("\xCA\xC4"), std::string::npos) << "the Cyrillic name in Windows-1251";
  // In Windows-1251 the µ is the single byte B5, without the C2 that precedes it in UTF-8. The CR
  // LF shows that line breaks are converted for this code page too.
  EXPECT_NE(windows1251.find("2200 \xB5"
                             "F / 35 V\r\n"),
            std::string::npos)
      << "µF in Windows-1251";
}

TEST_F(EnglishReportTest, NoFittingTypeSaysSoInEnglish) {
  const DiodeBase base = ExampleCatalog();
  // 1 V at 10 A with 1 mV of ripple, a design for which no type in the example catalog fits.
  const std::string text = ReportText(Calculated(base, '.', 1, 10000, 1), base);
  EXPECT_NE(text.find("Recommended diode types : No options\n"), std::string::npos) << text;
}

// The record keeps the Russian text whatever the language; the translation happens when the field
// is shown.
struct ShownCase {
  Field field;
  const char* record;  // the text the recalculation wrote
  const char* shown;   // in English
};

TEST_F(EnglishReportTest, FieldTextsShowTheirWordsTranslatedAndNamesAsTheyAre) {
  // Numbers keep their decimal comma, since only words and units are translated. A Cyrillic diode
  // name must come through unchanged in the same field whose "no options" text is translated, so
  // Cyrillic letters alone do not decide it.
  const ShownCase cases[] = {
      {Field::NeededCapacitorVoltage, "не менее 25,13", "at least 25,13"},
      {Field::StandardCapacitor, "2200 мкФ х 35 В", "2200 µF / 35 V"},
      {Field::StandardCapacitor, "Нет вариантов", "No options"},
      {Field::DiodeTypeCaption, "Нет вариантов", "No options"},
      {Field::DiodeTypeCaption, "КД213А", "КД213А"},
      {Field::SecondaryVoltageCaption, "17,77 В", "17,77 V"},
      {Field::OutputCurrentCaption, "4,0 А", "4,0 A"},
      {Field::OutputVoltageCaption, "Un", "Un"},
      {Field::SecondaryVoltage, "17,77", "17,77"},
      {Field::StandardCapacitor, "Cond", "Cond"},
  };
  for (const ShownCase& row : cases) EXPECT_EQ(ShownFieldText(row.field, row.record), row.shown) << row.record;
  // With no translation installed, the same rows must come back exactly as recorded. TearDown
  // removes the translation once more afterwards.
  words::RemoveTranslation();
  for (const ShownCase& row : cases) EXPECT_EQ(ShownFieldText(row.field, row.record), row.record) << "in Russian";
}

}  // namespace
}  // namespace dorvantel
