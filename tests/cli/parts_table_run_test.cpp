// The parts tables that dorvantel-report reads from the current folder
// before its data folder, damaged as a careless or hostile user leaves
// them: each run under timeout(1), so that a hang fails as exit 124 instead
// of stalling the suite; each refusal in Russian with the full path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>

#include "simulation_run.h"

namespace dorvantel::testing {
namespace {

const std::string kTransformerHeader =
    "maker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,regulation_pct,off_load_V,"
    "source\n";
const std::string kRegulatorHeader =
    "name,polarity,kind,output_V,output_min_V,output_max_V,dropout_V,dropout_at_A,dropout_is,input_max_V,"
    "input_output_max_V,current_max_A,package,junction_case_K_per_W,junction_max_C,source\n";
const std::string kL7805 = "L7805CV,positive,fixed,5,,,2,1,typical,35,,1.5,TO-220,5,150,s\n";

// The run that reads each table.
QStringList CommandFor(const QString& table) {
  if (table == "regulators.csv") return {"--regulator", "list"};
  if (table == "diode_surge.csv") return {"16", "4000", "10", "-c", kCatalog, "--simulate"};
  return {"12", "200", "100", "-c", kCatalog, "--simulate"};
}

ReportRun RunIn(const QString& folder, const QStringList& arguments) {
  return RunProgram(QStringLiteral("timeout"), QStringList{"10", ReportProgram()} << arguments, folder);
}

struct Damage {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* words;
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

const Damage kDamages[] = {
    {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "это именованный канал, а не файл"},
    {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "это папка"},
    {"danglingLink", [](const std::string& p) { std::filesystem::create_symlink("/nonexistent/x.csv", p); },
     "это ссылка на файл, которого нет"},
    {"devZero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
     "это устройство, а не файл"},
    {"linkLoop", [](const std::string& p) { std::filesystem::create_symlink(p, p); },
     "ссылки на этом пути замыкаются в круг"},
};

class DamagedTableFileRun : public ::testing::TestWithParam<std::tuple<const char*, Damage>> {};

TEST_P(DamagedTableFileRun, RefusedAtOnceNamingThePath) {
  QTemporaryDir folder;
  const QString table = std::get<0>(GetParam());
  const std::string path = QDir(folder.path()).filePath(table).toStdString();
  std::get<1>(GetParam()).make(path);
  const ReportRun run = RunIn(folder.path(), CommandFor(table));
  EXPECT_EQ(run.exitCode, 1) << "124 is a hang: " << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(path + ": " + std::get<1>(GetParam()).words), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedTableFileRun,
    ::testing::Combine(::testing::Values("transformers.csv", "regulators.csv", "diode_surge.csv"),
                       ::testing::ValuesIn(kDamages)),
    [](const auto& info) {
      std::string table = std::get<0>(info.param);
      return table.substr(0, table.find('.')) + "_" + std::get<1>(info.param).name;
    });

// A table of what a hand edit leaves, in the current folder, and the refusal
// the run ends with: the table, the full path, the line, the column.
struct BrokenTable {
  const char* why;
  const char* table;
  std::string text;
  const char* place;  // after the folder
  const char* words;
};

void PrintTo(const BrokenTable& b, std::ostream* out) { *out << b.why; }

class BrokenTableRun : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenTableRun, NamesFileLineAndColumnInRussian) {
  QTemporaryDir folder;
  WriteBytes(folder.filePath(GetParam().table), GetParam().text);
  const ReportRun run = RunIn(folder.path(), CommandFor(GetParam().table));
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const std::string expected = QDir(folder.path()).filePath(GetParam().table).toStdString() + GetParam().place;
  EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().words), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenTableRun,
    ::testing::Values(
        BrokenTable{"a surge of inf", "diode_surge.csv",
                    "type,surge_A,surge_ms,i2t_A2s,source\n10A2,inf,8.3,,sheet\n", ", строка 2, столбец surge_A",
                    "не число: \"inf\""},
        BrokenTable{"a surge of 1e308 written out", "diode_surge.csv",
                    "type,surge_A,surge_ms,i2t_A2s,source\n10A2," + std::string(309, '9') + ",8.3,,sheet\n",
                    ", строка 2, столбец surge_A", "вне допустимого: больше 0 и не больше 10000"},
        BrokenTable{"the L7805CV twice", "regulators.csv", kRegulatorHeader + kL7805 + kL7805,
                    ", строка 3, столбец name", "\"L7805CV\" уже есть в строке 2"},
        BrokenTable{"a 0 V regulator", "regulators.csv",
                    kRegulatorHeader + "L7805CV,positive,fixed,0,,,2,1,typical,35,,1.5,TO-220,5,150,s\n",
                    ", строка 2, столбец output_V", "0 вне допустимого"},
        BrokenTable{"a regulation of 10000 %", "transformers.csv",
                    kTransformerHeader + "M,T1,EI,50,230,14,1,3.57,10000,,sheet\n", ", строка 2, столбец regulation_pct",
                    "вне допустимого"},
        BrokenTable{"VA of abc", "transformers.csv", kTransformerHeader + "M,T1,EI,abc,230,14,1,3.57,,,sheet\n",
                    ", строка 2, столбец VA", "не число: \"abc\""},
        BrokenTable{"a Windows-1251 name", "transformers.csv",
                    kTransformerHeader + "M,\xD2\xD1\xCF,EI,50,230,14,1,3.57,,,sheet\n", ", строка 2, столбец name",
                    "байты не в кодировке UTF-8"},
        BrokenTable{"CR-only line ends", "transformers.csv",
                    "maker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,regulation_pct,"
                    "off_load_V,source\rM,T1,EI,50,230,14,1,3.57,,,sheet\r",
                    ", строка 1", "строка кончается одним знаком CR"},
        BrokenTable{"a file past the cap", "transformers.csv",
                    kTransformerHeader + std::string(1'414'001, '#'), ": файл больше 1414000 байт", ""}));

// A BOM, CR LF and a trailing blank line, as an editor on another system
// leaves them, read as the plain table.
TEST(PartsTableRun, ToleratesByteOrderMarkCrLfAndTrailingBlankLine) {
  QTemporaryDir folder;
  WriteBytes(folder.filePath("transformers.csv"),
             "\xEF\xBB\xBFmaker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,"
             "regulation_pct,off_load_V,source\r\nM,T1,EI,50,230,14,1,3.57,10,,sheet\r\n\r\n");
  const ReportRun run = RunIn(folder.path(), {"12", "200", "100", "-c", kCatalog, "--simulate", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Json::parse(run.out)["transformer"]["name"], "T1");
}

// Only a primary for the 230 V mains is offered; a named one of another
// primary is refused, saying why.
TEST(PartsTableRun, OffersOnlyPrimariesForTheMains) {
  QTemporaryDir folder;
  WriteBytes(folder.filePath("transformers.csv"),
             kTransformerHeader + "M,LOW,EI,50,12,14,1,3.57,10,,sheet\nM,US,EI,50,115,14,1,3.57,10,,sheet\n");
  const ReportRun run = RunIn(folder.path(), {"12", "200", "100", "-c", kCatalog, "--simulate", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json o = Json::parse(run.out);
  EXPECT_EQ(o["transformer"]["kind"], "to_order") << "a 12 V or 115 V primary on 230 V mains: none of the table";
  const std::string warnings = o["warnings"].dump();
  EXPECT_NE(warnings.find("строка 2: «LOW» не предлагается: первичная обмотка на 12 В, а сеть 230 В"),
            std::string::npos) << warnings;
  const ReportRun named =
      RunIn(folder.path(), {"12", "200", "100", "-c", kCatalog, "--simulate", "--transformer", "US"});
  EXPECT_EQ(named.exitCode, 2);
  EXPECT_NE(named.err.find("«US» не предлагается: первичная обмотка на 115 В, а сеть 230 В"), std::string::npos)
      << named.err;
}

// A row whose figures give a winding outside the model (a 1 mA secondary:
// some kilohms) is set aside with its line named, in Russian, instead of
// the model's limit ending the run in English.
TEST(PartsTableRun, RowBeyondTheModelIsSetAsideByLine) {
  QTemporaryDir folder;
  WriteBytes(folder.filePath("transformers.csv"),
             kTransformerHeader + "M,TINY,EI,50,230,14,1,0.001,10,,sheet\nM,T1,EI,50,230,14,1,3.57,10,,sheet\n");
  const ReportRun run = RunIn(folder.path(), {"12", "200", "100", "-c", kCatalog, "--simulate"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("строка 2: «TINY» не предлагается: по её цифрам сопротивление обмотки 1400.000 Ом, а модель "
                         "принимает от 0 до 100 Ом"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("T1"), std::string::npos) << "the usable row is chosen";
  const ReportRun named =
      RunIn(folder.path(), {"12", "200", "100", "-c", kCatalog, "--simulate", "--transformer", "tiny"});
  EXPECT_EQ(named.exitCode, 2) << named.err;
  EXPECT_NE(named.err.find("«TINY» не предлагается"), std::string::npos) << named.err;
}

// Names as parts/part_names.h finds them, the same for both options.
TEST(PartsTableRun, NamesByStartOrGenericNumber) {
  const Json o = RunSimulation({"16", "1000", "10", "--regulator", "7812"});
  EXPECT_EQ(o["regulator"]["name"], "L7812CV");
  ExpectRefused({{"--simulate", "--regulator", "L78", "16", "1000", "10"},
                 "--regulator: «L78» подходит к нескольким: L7805CV, L7806CV"});
  const Json t = RunSimulation({"12", "200", "100", "--transformer", "fp12"});
  EXPECT_EQ(t["transformer"]["name"], "FP12-950");
  ExpectRefused({{"--simulate", "--transformer", "PTC7", "12", "200", "100"}, "--transformer: «PTC7» подходит к нескольким"});
}

}  // namespace
}  // namespace dorvantel::testing
