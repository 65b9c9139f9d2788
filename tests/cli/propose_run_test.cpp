// --propose: the search for a design that passes, as the command line
// shows it: the text, the JSON with the shapes --simulate writes, the
// regulator found by "auto", the ± rails, the answer when nothing passes,
// the output file and the options refused beside it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "simulation_run.h"

namespace dorvantel::testing {
namespace {

// The search's run: -c kCatalog --propose and `arguments`; it must end with
// 0 and nothing on standard error.
ReportRun RunProposal(QStringList arguments) {
  arguments << "-c" << kCatalog << "--propose";
  const ReportRun run = RunReport(arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run;
}

Json ProposalJson(const QStringList& arguments) { return Json::parse(RunProposal(QStringList(arguments) << "--json").out); }

std::set<std::string> KeysOf(const Json& object) {
  std::set<std::string> keys;
  for (const auto& item : object.items()) keys.insert(item.key());
  return keys;
}

// Each requirement says it is met, and its figure is within its bounds:
// the verdict is not taken on trust.
void ExpectEveryRequirementMet(const Json& design) {
  ASSERT_FALSE(design["requirements"].empty()) << design.dump();
  for (const Json& r : design["requirements"]) {
    EXPECT_TRUE(r["met"].get<bool>()) << r.dump();
    const double value = r["value"].get<double>();
    if (!r["min"].is_null()) {
      EXPECT_GE(value, r["min"].get<double>()) << r.dump();
    }
    if (!r["max"].is_null()) {
      EXPECT_LE(value, r["max"].get<double>()) << r.dump();
    }
  }
}

const Json* RequirementOf(const Json& design, const std::string& key) {
  for (const Json& r : design["requirements"]) {
    if (r["requirement"] == key) return &r;
  }
  return nullptr;
}

TEST(ProposeRunTest, TextNamesTheProposalAndEveryRequirementMet) {
  const std::string text = RunProposal({"12", "1000", "100"}).out;
  ASSERT_NE(text.find("Подбор: 12 В, 1000 мА, пульсации 100 мВ"), std::string::npos) << text;
  const std::size_t title = text.find("\nПредложение: ");
  ASSERT_NE(title, std::string::npos) << text;
  // The proposal's own section: up to its first alternative.
  const std::size_t end = text.find("\nВариант 1: ", title);
  const std::string proposal = text.substr(title, end - title);
  EXPECT_NE(proposal.find("Требование"), std::string::npos) << proposal;
  EXPECT_NE(proposal.find("выполнено"), std::string::npos) << proposal;
  EXPECT_EQ(proposal.find("не выполнено"), std::string::npos) << proposal;
  EXPECT_NE(proposal.find("Диоды: "), std::string::npos) << proposal;
  EXPECT_NE(proposal.find("Потери при номинальной сети: "), std::string::npos) << proposal;
  EXPECT_NE(proposal.find("Связывает: конденсатор "), std::string::npos) << proposal;
  EXPECT_NE(text.find("\nИспробованы:\n"), std::string::npos);

  // The same in English, through the translation.
  const std::string english = RunProposal({"12", "1000", "100", "--lang", "en"}).out;
  EXPECT_NE(english.find("\nProposal: "), std::string::npos) << english;
  EXPECT_NE(english.find("Binding: capacitor "), std::string::npos) << english;
}

TEST(ProposeRunTest, JsonProposalHasTheShapesOfSimulateAndPassesEveryRequirement) {
  const Json o = ProposalJson({"12", "1000", "100"});
  EXPECT_EQ(KeysOf(o), (std::set<std::string>{"proposal", "no_proposal", "candidates", "notes"}));
  ASSERT_TRUE(o["proposal"].is_object()) << o.dump();
  EXPECT_TRUE(o["no_proposal"].is_null());
  const Json& p = o["proposal"];
  ExpectEveryRequirementMet(p);
  for (const char* key : {"requirements", "topology", "filter", "model", "capacitor_part", "diode_type", "transformer",
                          "choke", "regulator", "corners", "switch_on", "loss_W", "capacitor_volume_mm3", "binding",
                          "alternatives"}) {
    EXPECT_TRUE(p.contains(key)) << key;
  }
  // Without a regulator the output is held to ±5 % of the asked 12 V.
  const Json* output = RequirementOf(p, "output_voltage");
  ASSERT_NE(output, nullptr);
  EXPECT_NEAR((*output)["min"].get<double>(), 11.4, 1e-9);
  EXPECT_NEAR((*output)["max"].get<double>(), 12.6, 1e-9);
  const Json* ripple = RequirementOf(p, "ripple");
  ASSERT_NE(ripple, nullptr);
  EXPECT_NEAR((*ripple)["max"].get<double>(), 0.1, 1e-12) << "the amplitude asked, in volts";
  EXPECT_DOUBLE_EQ((*ripple)["value"].get<double>(), p["corners"]["low_mains"]["ripple_pp_V"].get<double>() / 2)
      << "the low-mains corner's amplitude";

  // The model as --simulate writes it for the same rectifier and filter,
  // every key that rebuilds the circuit.
  const Json simulated = RunSimulation({"12", "1000", "100", "--topology", QString::fromStdString(p["topology"].get<std::string>()),
                                        "--filter", QString::fromStdString(p["filter"].get<std::string>())});
  EXPECT_EQ(KeysOf(p["model"]), KeysOf(simulated["model"]));
  EXPECT_EQ(KeysOf(p["corners"]), KeysOf(simulated["corners"]));
  EXPECT_EQ(KeysOf(p["switch_on"]), KeysOf(simulated["switch_on"]));
  EXPECT_EQ(KeysOf(p["capacitor_part"]), KeysOf(simulated["capacitor_part"]));
  ASSERT_TRUE(p["transformer"].is_object());
  EXPECT_EQ(KeysOf(p["transformer"]["model"]), KeysOf(simulated["transformer"]["model"]));
  // The part's figures and the model agree: its capacitance and ESR are
  // what was simulated.
  const Json& part = p["capacitor_part"];
  EXPECT_DOUBLE_EQ(part["count"].get<int>() * part["capacitance_uF"].get<double>(),
                   p["model"]["capacitance_uF"].get<double>());
  EXPECT_DOUBLE_EQ(part["esr_ohm"].get<double>(), p["model"]["esr_ohm"].get<double>());
  EXPECT_EQ(p["diode_type"]["name"].get<std::string>().empty(), false);

  // What bound it: the capacitor's and the secondary's.
  ASSERT_EQ(p["binding"].size(), 2u) << p["binding"].dump();
  EXPECT_EQ(p["binding"][0]["part"], "capacitor");
  EXPECT_EQ(p["binding"][1]["part"], "secondary");
  for (const Json& b : p["binding"]) {
    EXPECT_TRUE(b["smaller"].is_string());
    if (b["requirement"].is_null()) continue;
    // A smaller part fails: its figure is beyond a bound.
    const double value = b["value"].get<double>();
    EXPECT_TRUE((!b["min"].is_null() && value < b["min"].get<double>()) ||
                (!b["max"].is_null() && value > b["max"].get<double>()))
        << b.dump();
  }

  // Up to two alternatives, each on another rectifier or filter, passing too.
  const Json& alternatives = p["alternatives"];
  EXPECT_LE(alternatives.size(), 2u);
  std::set<std::pair<std::string, std::string>> pairs{{p["topology"].get<std::string>(), p["filter"].get<std::string>()}};
  for (const Json& a : alternatives) {
    EXPECT_TRUE(pairs.insert({a["topology"].get<std::string>(), a["filter"].get<std::string>()}).second) << a.dump();
    EXPECT_FALSE(a.contains("alternatives"));
    ExpectEveryRequirementMet(a);
    EXPECT_GE(a["loss_W"].get<double>(), p["loss_W"].get<double>()) << "ranked by the power lost";
  }
  // Every candidate tried, the proposal's among those that passed.
  bool found = false;
  for (const Json& c : o["candidates"]) {
    EXPECT_EQ(KeysOf(c), (std::set<std::string>{"topology", "filter", "passed", "failed"}));
    EXPECT_EQ(c["passed"].get<bool>(), c["failed"].is_null()) << c.dump();
    found |= c["topology"] == p["topology"] && c["filter"] == p["filter"] && c["passed"].get<bool>();
  }
  EXPECT_TRUE(found);
}

// "auto" takes the table's fixed part for the asked 12 V; the search then
// holds its trough above its output and dropout instead of the output window.
TEST(ProposeRunTest, AutoRegulatorIsTheTablesPartForTheAskedVoltage) {
  const Json o = ProposalJson({"12", "1000", "100", "--regulator", "auto"});
  ASSERT_TRUE(o["proposal"].is_object()) << o.dump();
  const Json& p = o["proposal"];
  ExpectEveryRequirementMet(p);
  ASSERT_TRUE(p["regulator"].is_object());
  EXPECT_NE(p["regulator"]["name"].get<std::string>().find("7812"), std::string::npos) << p["regulator"];
  EXPECT_EQ(p["regulator"]["regulated_V"], 12.0);
  const Json* headroom = RequirementOf(p, "regulator_headroom");
  ASSERT_NE(headroom, nullptr);
  EXPECT_NEAR((*headroom)["min"].get<double>(),
              p["regulator"]["regulated_V"].get<double>() + p["regulator"]["dropout_V"].get<double>(), 1e-9);
  EXPECT_EQ(RequirementOf(p, "output_voltage"), nullptr) << "the regulator holds the output";
  EXPECT_TRUE(o["notes"].empty());

  const std::string text = RunProposal({"12", "1000", "100", "--regulator", "auto"}).out;
  EXPECT_NE(text.find("Стабилизатор: " + p["regulator"]["name"].get<std::string>()), std::string::npos) << text;

  // No fixed part gives 13 V: no regulator, and a note says so.
  const Json none = ProposalJson({"13", "1000", "100", "--regulator", "auto"});
  ASSERT_EQ(none["notes"].size(), 1u) << none.dump();
  EXPECT_NE(none["notes"][0].get<std::string>().find("13 В"), std::string::npos);
  if (none["proposal"].is_object()) {
    EXPECT_TRUE(none["proposal"]["regulator"].is_null());
    EXPECT_NE(RequirementOf(none["proposal"], "output_voltage"), nullptr);
  }
}

TEST(ProposeRunTest, DualAsksForTheRailsAlone) {
  const Json o = ProposalJson({"15", "1000", "50", "--topology", "dual"});
  ASSERT_TRUE(o["proposal"].is_object()) << o.dump();
  EXPECT_EQ(o["proposal"]["topology"], "dual");
  ExpectEveryRequirementMet(o["proposal"]);
  for (const Json& a : o["proposal"]["alternatives"]) EXPECT_EQ(a["topology"], "dual");
  ASSERT_FALSE(o["candidates"].empty());
  for (const Json& c : o["candidates"]) EXPECT_EQ(c["topology"], "dual");
}

// 1 V at 10 A with 1 mV of ripple and no regulator: nothing passes, and the
// answer says which requirement failed and shows the nearest miss.
TEST(ProposeRunTest, NothingPassesNamesTheRequirementAndTheNearestMiss) {
  const Json o = ProposalJson({"1", "10000", "1"});
  EXPECT_TRUE(o["proposal"].is_null());
  ASSERT_TRUE(o["no_proposal"].is_object()) << o.dump();
  const std::string requirement = o["no_proposal"]["requirement"];
  const Json& miss = o["no_proposal"]["nearest_miss"];
  ASSERT_TRUE(miss.is_object());
  bool unmet = false;
  for (const Json& r : miss["requirements"]) unmet |= !r["met"].get<bool>();
  EXPECT_TRUE(unmet) << miss["requirements"].dump();
  EXPECT_FALSE(miss.contains("alternatives"));
  int failing = 0;
  for (const Json& c : o["candidates"]) {
    EXPECT_FALSE(c["passed"].get<bool>());
    failing += c["failed"]["requirement"] == requirement;
  }
  EXPECT_GT(failing, 0) << "the requirement named failed candidates";

  const std::string text = RunProposal({"1", "10000", "1"}).out;
  EXPECT_NE(text.find("Ни один вариант не проходит: "), std::string::npos) << text;
  EXPECT_NE(text.find("Ближе всех к требованиям: "), std::string::npos) << text;
  EXPECT_NE(text.find("не выполнено"), std::string::npos) << text;
}

// --transformers: the search offers the rows of one's own table, and says
// which it set aside for the mains.
TEST(ProposeRunTest, OwnTransformerTableIsOffered) {
  // A row of the voltage the search orders without a table, and its twin
  // for the 115 V mains: the search takes the row for its mains instead of
  // one to order.
  const Json ordered = ProposalJson({"12", "1000", "100"});
  ASSERT_TRUE(ordered["proposal"].is_object()) << ordered.dump();
  const Json& order = ordered["proposal"]["transformer"];
  ASSERT_EQ(order["kind"], "to_order") << order.dump();
  const bool tapped = order["connection"] == "centre_tap";
  const std::string volts = QString::number(order["secondary_V"].get<double>()).toStdString();
  const std::string va = QString::number(2 * order["VA"].get<double>()).toStdString();
  const std::string amperes = QString::number(2 * order["secondary_A"].get<double>()).toStdString();
  QTemporaryDir folder;
  const QString table = folder.filePath("mine.csv");
  const auto row = [&](const std::string& name, const std::string& primary_V) {
    return "M," + name + ",EI," + va + "," + primary_V + "," + volts + (tapped ? ",2," : ",1,") + amperes +
           ",,,bench drawer\n";
  };
  WriteBytes(table, "maker_series,name,construction,VA,primary_V,secondary_V,secondaries,secondary_A,regulation_pct,"
                    "off_load_V,source\n" +
                        row("MINE", "230") + row("MINE115", "115"));
  const Json o = ProposalJson({"12", "1000", "100", "--transformers", table});
  ASSERT_TRUE(o["proposal"].is_object()) << o.dump();
  ExpectEveryRequirementMet(o["proposal"]);
  const Json& transformer = o["proposal"]["transformer"];
  EXPECT_EQ(transformer["kind"], "table") << transformer.dump();
  EXPECT_EQ(transformer["name"], "MINE") << "the only row for the 230 V mains";
  ASSERT_EQ(o["notes"].size(), 1u) << o.dump();
  EXPECT_NE(o["notes"][0].get<std::string>().find("MINE115"), std::string::npos) << o["notes"];
}

// -o replaces the file only with a whole answer: a run refused after the
// arguments (a regulator not in the table) or by a table leaves it as it was.
TEST(ProposeRunTest, OutputFileIsReplacedOnlyByAWholeAnswer) {
  QTemporaryDir folder;
  const QString target = folder.filePath("proposal.json");
  WriteBytes(target, "old\n");
  const ReportRun run = RunReport({"-c", kCatalog, "--propose", "--json", "-o", target, "12", "1000", "100"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes(target), RunProposal({"12", "1000", "100", "--json"}).out);

  WriteBytes(target, "old\n");
  const QString table = folder.filePath("mine.csv");
  WriteBytes(table, "part,maker\nX,Y\n");
  for (const QStringList& failing :
       {QStringList{"--regulator", "NOSUCH1"}, QStringList{"--capacitors", table}, QStringList{"--transformers", table}}) {
    const ReportRun refused =
        RunReport(QStringList{"-c", kCatalog, "--propose", "-o", target, "12", "1000", "100"} << failing);
    EXPECT_NE(refused.exitCode, 0) << failing.join(' ').toStdString();
    EXPECT_NE(refused.err, "");
    EXPECT_EQ(ReadBytes(target), "old\n") << failing.join(' ').toStdString();
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"mine.csv", "proposal.json"}))
      << "a temporary file was left";
}

class ProposeRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(ProposeRefusalTest, IsRefusedBeforeTheSearch) { ExpectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, ProposeRefusalTest,
    ::testing::Values(
        Refusal{{"--propose", "1:3", "1000", "100"}, "--propose: схема подбирается для одного расчёта"},
        Refusal{{"--propose", "--simulate", "12", "1000", "100"}, "--simulate: с --propose не задаётся"},
        Refusal{{"--propose", "--filter", "crc", "12", "1000", "100"}, "--filter: с --propose не задаётся"},
        Refusal{{"--propose", "--capacitance-uf", "100", "12", "1000", "100"},
                "--capacitance-uf: с --propose не задаётся"},
        Refusal{{"--propose", "--topology", "bridge", "12", "1000", "100"}, "--topology bridge: с --propose"},
        Refusal{{"--propose", "--waveform", "w.csv", "12", "1000", "100"}, "--waveform: с --propose не задаётся"},
        Refusal{{"--propose", "--regulator", "NOSUCH1", "12", "1000", "100"}, "такого стабилизатора нет в таблице"},
        Refusal{{"--propose", "--regulator", "LM317T", "12", "1000", "100"}, "задайте его выходное напряжение"},
        Refusal{{"--simulate", "--regulator", "auto", "12", "1000", "100"}, "--regulator auto задаётся только с --propose"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace dorvantel::testing
