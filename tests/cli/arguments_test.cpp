#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "cli/field_numbers.h"
#include "cli/usage_error.h"

namespace dorvantel::cli {
namespace {

using Args = std::vector<std::string>;

struct BadCommandLine {
  Args args;
  const char* named;  // the argument the message must name
};

void PrintTo(const BadCommandLine& bad, std::ostream* out) {
  for (const std::string& arg : bad.args) *out << '"' << arg << "\" ";
}

class BadCommandLineTest : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLineTest, IsRefusedNamingTheArgument) {
  const BadCommandLine& bad = GetParam();
  try {
    ParseArguments(bad.args, '.');
    FAIL() << "accepted a command line that should name " << bad.named;
  } catch (const UsageError& error) {
    EXPECT_NE(std::string(error.what()).find(bad.named), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLineTest,
    ::testing::Values(
        BadCommandLine{{"16", "4050", "10"}, "MILLIAMPS"}, BadCommandLine{{"0", "4000", "10"}, "VOLTS"},
        BadCommandLine{{"16", "4000", "0"}, "MILLIVOLTS"}, BadCommandLine{{"16", "4000"}, "MILLIVOLTS"},
        BadCommandLine{{}, "VOLTS MILLIAMPS MILLIVOLTS"}, BadCommandLine{{"16", "4000", "10", "7"}, "\"7\""},
        BadCommandLine{{"--frobnicate", "16", "4000", "10"}, "--frobnicate"},
        BadCommandLine{{"-x", "16", "4000", "10"}, "-x"},
        BadCommandLine{{"-s", ";", "16", "4000", "10"}, "--separator"},
        BadCommandLine{{"-s", "", "16", "4000", "10"}, "--separator"},
        BadCommandLine{{"--separator", "..", "16", "4000", "10"}, "--separator"},
        BadCommandLine{{"--pick", "0", "16", "4000", "10"}, "--pick"},
        BadCommandLine{{"--pick", "-1", "16", "4000", "10"}, "--pick"},
        BadCommandLine{{"--pick", "1.5", "16", "4000", "10"}, "--pick"},
        BadCommandLine{{"--pick", "x", "16", "4000", "10"}, "--pick"},
        BadCommandLine{{"--pick", "1", "1:3", "4000", "10"}, "--pick"},
        BadCommandLine{{"16", "4000", "10", "--catalog"}, "--catalog"},
        BadCommandLine{{"16", "4000", "10", "-o"}, "--output"},
        BadCommandLine{{"--json=yes", "16", "4000", "10"}, "--json"},
        BadCommandLine{{"--check-catalog", "16", "4000", "10"}, "--check-catalog"},
        BadCommandLine{{"--check-catalog", "--json"}, "--check-catalog"},
        BadCommandLine{{"--check-catalog", "-o", "x.txt"}, "--check-catalog"},
        BadCommandLine{{"--check-catalog", "--values"}, "--check-catalog"},
        BadCommandLine{{"--jobs", "0", "1:3", "4000", "10"}, "--jobs"},
        BadCommandLine{{"-j", "65", "1:3", "4000", "10"}, "--jobs"},
        BadCommandLine{{"-j", "x", "1:3", "4000", "10"}, "--jobs"},
        BadCommandLine{{"--encoding", "koi8-r", "16", "4000", "10"}, "--encoding"},
        BadCommandLine{{"--encoding", "utf-8", "--json", "16", "4000", "10"}, "--encoding"},
        BadCommandLine{{"--encoding", "cp1251", "1:2", "4000", "10"}, "--encoding"},
        BadCommandLine{{"--encoding", "cp1251", "--netlist", "16", "4000", "10"}, "--encoding"},
        BadCommandLine{{"--values", "16", "4000", "10"}, "--values"},
        // Options that would do nothing in the mode chosen.
        BadCommandLine{{"--netlist", "--mains-tolerance", "30", "16", "4000", "10"}, "--mains-tolerance"},
        BadCommandLine{{"--netlist", "--capacitor-tolerance", "80", "16", "4000", "10"}, "--capacitor-tolerance"},
        BadCommandLine{{"--simulate", "--json", "--values", "16", "4000", "10"}, "--values"},
        BadCommandLine{{"--json", "--values", "1:2", "4000", "10"}, "--values"},
        BadCommandLine{{"-j", "2", "16", "4000", "10"}, "--jobs"},
        BadCommandLine{{"--netlist", "-s", ",", "16", "4000", "10"}, "--separator"},
        BadCommandLine{{"--check-catalog", "--jobs", "2"}, "--jobs"},
        BadCommandLine{{"--regulator", "list", "--mains-hz", "abc", "--json", "1", "2"}, "VOLTS, MILLIAMPS, --json, --mains-hz"},
        BadCommandLine{{"--regulator", "LIST", "-c", "x.diod"}, "-c/--catalog"},
        BadCommandLine{{"--regulator", "list", "-s", ";"}, "--separator"},
        // --propose chooses the circuit and prints its own output: what would
        // set a part or shape another output is refused by its name.
        BadCommandLine{{"--propose", "1:3", "1000", "100"}, "--propose"},
        BadCommandLine{{"--propose", "--simulate", "12", "1000", "100"}, "--simulate:"},
        BadCommandLine{{"--netlist", "--propose", "12", "1000", "100"}, "--netlist:"},
        BadCommandLine{{"--propose", "--switch-on", "12", "1000", "100"}, "--switch-on:"},
        BadCommandLine{{"--propose", "--waveform", "w.csv", "12", "1000", "100"}, "--waveform:"},
        BadCommandLine{{"--propose", "--json", "--values", "12", "1000", "100"}, "--values:"},
        BadCommandLine{{"--propose", "--pick", "1", "12", "1000", "100"}, "--pick:"},
        BadCommandLine{{"--propose", "--encoding", "utf-8", "12", "1000", "100"}, "--encoding:"},
        BadCommandLine{{"--propose", "--check-catalog"}, "--check-catalog:"},
        BadCommandLine{{"--propose", "--filter", "crc", "12", "1000", "100"}, "--filter:"},
        BadCommandLine{{"--propose", "--capacitance-uf", "100", "12", "1000", "100"}, "--capacitance-uf:"},
        BadCommandLine{{"--propose", "--secondary-rated-v", "15", "12", "1000", "100"}, "--secondary-rated-v:"},
        BadCommandLine{{"--propose", "--transformer", "auto", "12", "1000", "100"}, "--transformer:"},
        BadCommandLine{{"--propose", "--capacitor", "auto", "12", "1000", "100"}, "--capacitor:"},
        BadCommandLine{{"--propose", "--surge-limit-A", "5", "12", "1000", "100"}, "--surge-limit-A:"},
        BadCommandLine{{"--propose", "--topology", "half-wave", "12", "1000", "100"}, "--topology half-wave:"},
        BadCommandLine{{"--propose", "--mains-hz", "5", "12", "1000", "100"}, "--mains-hz: \"5\""},
        BadCommandLine{{"--propose", "--regulator", "auto", "--regulated-V", "5", "12", "1000", "100"}, "--regulated-V:"},
        BadCommandLine{{"--simulate", "--regulator", "Auto", "12", "1000", "100"}, "--regulator auto"},
        BadCommandLine{{"--transformers", "t.csv", "12", "1000", "100"}, "--transformers"},
        BadCommandLine{{"--simulate", "--transformer", "none", "--transformers", "t.csv", "12", "1000", "100"},
                       "--transformers"}),
    [](const ::testing::TestParamInfo<BadCommandLine>& info) { return "Case" + std::to_string(info.index); });

TEST(ArgumentsTest, DefaultsAreTheLookedUpCatalogAndTheRegionalSeparator) {
  const Arguments a = ParseArguments({"16", "4000", "10"}, ',');
  EXPECT_FALSE(a.catalog);
  EXPECT_EQ(a.separator, ',');
  EXPECT_FALSE(a.output);
  EXPECT_FALSE(a.json);
  EXPECT_FALSE(a.pick);
  EXPECT_FALSE(a.sweep());
  EXPECT_EQ(a.volts.from, 16);
  EXPECT_EQ(a.milliamps.from, 4000);
  EXPECT_EQ(a.millivolts.from, 10);
}

TEST(ArgumentsTest, OptionsOverrideTheDefaults) {
  const Arguments a = ParseArguments(
      {"-c", "other.diod", "--separator", ".", "-o", "out.txt", "--json", "--pick", "3", "16", "4000", "10"}, ',');
  EXPECT_EQ(a.catalog, "other.diod");
  EXPECT_EQ(a.separator, '.');
  EXPECT_EQ(a.output, "out.txt");
  EXPECT_TRUE(a.json);
  EXPECT_EQ(a.pick, 3);
}

TEST(ArgumentsTest, AnyRangeMakesASweep) {
  EXPECT_TRUE(ParseArguments({"16", "100:300", "10"}, '.').sweep());
  EXPECT_TRUE(ParseArguments({"16", "4000", "10:10"}, '.').sweep());
  EXPECT_TRUE(ParseArguments({"--json", "1:3", "4000", "10"}, '.').sweep());
}

TEST(ArgumentsTest, InputsAfterDoubleDashMayLookLikeOptions) {
  try {
    ParseArguments({"--", "16", "-4000", "10"}, '.');
    FAIL();
  } catch (const UsageError& error) {
    EXPECT_NE(std::string(error.what()).find("MILLIAMPS: \"-4000\""), std::string::npos) << error.what();
  }
}

TEST(ArgumentsTest, CheckCatalogNeedsNoInputs) {
  const Arguments a = ParseArguments({"--check-catalog", "-c", "x.diod", "-s", ","}, '.');
  EXPECT_TRUE(a.checkCatalog);
  EXPECT_EQ(a.catalog, "x.diod");
  EXPECT_EQ(a.separator, ',');
}

TEST(ArgumentsTest, ScriptOptions) {
  const Arguments a = ParseArguments({"--jobs", "03", "--values", "1:2", "4000", "10"}, '.');
  EXPECT_EQ(a.jobs, 3);
  EXPECT_TRUE(a.numbers);
  EXPECT_FALSE(a.encoding);
  EXPECT_GE(ParseArguments({"1:2", "4000", "10"}, '.').jobs, 1);  // the number of cores
  EXPECT_EQ(ParseArguments({"--encoding", "utf-8", "16", "4000", "10"}, '.').encoding, Encoding::Utf8);
  EXPECT_EQ(ParseArguments({"--encoding", "cp1251", "16", "4000", "10"}, '.').encoding, Encoding::Cp1251);
  EXPECT_EQ(ParseArguments({"--pick", "0002", "16", "4000", "10"}, '.').pick, 2);
}

// The options that shape the search are taken with --propose; --topology
// dual asks for the ± rails.
TEST(ArgumentsTest, ProposeTakesTheOptionsOfTheSearch) {
  const Arguments a = ParseArguments(
      {"--propose", "--json", "--mains-hz", "60", "--mains-tolerance", "5", "--capacitor-tolerance", "10", "--ambient-C",
       "25", "--regulator", "AUTO", "--topology", "Dual", "--capacitors", "c.csv", "--transformers", "t.csv", "-o", "x",
       "-s", ",", "-c", "d.diod", "12", "1000", "100"},
      '.');
  EXPECT_TRUE(a.propose);
  EXPECT_TRUE(a.json);
  EXPECT_FALSE(a.simulate);
  EXPECT_EQ(a.overrides.mains_hz, 60);
  EXPECT_EQ(a.tolerances.mains_pct, 5);
  EXPECT_EQ(a.tolerances.capacitor_pct, 10);
  EXPECT_EQ(a.ambient_C, 25);
  EXPECT_EQ(a.regulator, "auto");
  EXPECT_EQ(a.overrides.rectifier, simulation::Rectifier::Dual);
  EXPECT_EQ(a.capacitors, "c.csv");
  EXPECT_EQ(a.transformers, "t.csv");
  EXPECT_EQ(a.separator, ',');

  const Arguments named = ParseArguments({"--propose", "--regulator", "LM317T", "--regulated-V", "12", "12", "1000", "100"}, '.');
  EXPECT_EQ(named.regulator, "LM317T") << "a name is matched against the table later";
  EXPECT_EQ(named.regulated_V, 12);
  EXPECT_EQ(ParseArguments({"--propose", "12", "1000", "100"}, '.').overrides.rectifier, simulation::Rectifier::Bridge);
  EXPECT_EQ(ParseArguments({"--simulate", "--transformers", "t.csv", "12", "1000", "100"}, '.').transformers, "t.csv");
}

TEST(ArgumentsTest, RegulatorListTakesOnlyTheSeparator) {
  const Arguments a = ParseArguments({"--regulator", "List", "-s", ","}, '.');
  EXPECT_TRUE(a.listRegulators);
  EXPECT_EQ(a.separator, ',');
}

// An unknown option's message lists the parser's own options: every option
// that --help describes, none left behind when one is added.
TEST(ArgumentsTest, UnknownOptionListsEveryOption) {
  std::string message;
  try {
    ParseArguments({"16", "4000", "10", "--simulate", "--filtr", "crc"}, '.');
  } catch (const UsageError& error) {
    message = error.what();
  }
  ASSERT_NE(message.find("\"--filtr\": неизвестный параметр"), std::string::npos) << message;
  const std::string help = HelpText();
  const std::regex longOption("--[a-zA-Z][a-zA-Z-]+");
  int seen = 0;
  for (auto it = std::sregex_iterator(help.begin(), help.end(), longOption); it != std::sregex_iterator(); ++it) {
    EXPECT_NE(message.find(it->str()), std::string::npos) << it->str();
    ++seen;
  }
  EXPECT_GT(seen, 30);
  for (const char* both : {"-c/--catalog", "-s/--separator", "-o/--output", "-j/--jobs", "-h/--help"}) {
    EXPECT_NE(message.find(both), std::string::npos) << both;
  }
}

// Every name an option takes is read whatever the case of its letters, as
// --regulator's always was.
TEST(ArgumentsTest, NamesIgnoreLetterCase) {
  const auto parse = [](std::vector<std::string> options) {
    options.insert(options.end(), {"16", "4000", "10"});
    return ParseArguments(options, '.');
  };
  EXPECT_EQ(parse({"--simulate", "--topology", "BRIDGE"}).overrides.rectifier, simulation::Rectifier::Bridge);
  EXPECT_EQ(parse({"--simulate", "--topology", "Centre-Tap"}).overrides.rectifier, simulation::Rectifier::CentreTap);
  EXPECT_EQ(parse({"--netlist", "--filter", "C"}).overrides.filter, simulation::Filter::Capacitor);
  EXPECT_EQ(parse({"--simulate", "--filter", "cRc"}).overrides.filter, simulation::Filter::Crc);
  EXPECT_EQ(parse({"--simulate", "--transformer", "AUTO"}).transformer, "auto");
  EXPECT_EQ(parse({"--simulate", "--transformer", "None"}).transformer, "none");
  EXPECT_EQ(parse({"--simulate", "--transformer", "ptc7 9v×2"}).transformer, "ptc7 9v×2")
      << "a part's name is matched against the table later";
  EXPECT_EQ(parse({"--encoding", "UTF-8"}).encoding, Encoding::Utf8);
  EXPECT_EQ(parse({"--encoding", "CP1251"}).encoding, Encoding::Cp1251);
}

// "-0" is zero: the JSON would otherwise echo -0.0.
TEST(ArgumentsTest, NegativeZeroIsZero) {
  using Member = std::optional<double> simulation::DesignOverrides::*;
  const std::pair<const char*, Member> options[] = {
      {"--winding-ohm", &simulation::DesignOverrides::winding_resistance_ohm},
      {"--esr-ohm", &simulation::DesignOverrides::esr_ohm},
      {"--diode-rs-ohm", &simulation::DesignOverrides::diode_series_ohm},
  };
  for (const auto& [name, member] : options) {
    for (const char* zero : {"-0", "-0.0", "-0,000", "-0e5"}) {
      const Arguments a = ParseArguments({"--simulate", name, zero, "16", "4000", "10"}, '.');
      ASSERT_TRUE(a.overrides.*member) << name;
      EXPECT_EQ(*(a.overrides.*member), 0.0) << name << " " << zero;
      EXPECT_FALSE(std::signbit(*(a.overrides.*member))) << name << " " << zero;
    }
  }
  const Arguments choke = ParseArguments({"--simulate", "--filter", "lc", "--choke-ohm", "-0", "16", "4000", "10"}, '.');
  EXPECT_FALSE(std::signbit(*choke.overrides.choke_ohm));
  const Arguments tolerance = ParseArguments({"--simulate", "--mains-tolerance", "-0", "16", "4000", "10"}, '.');
  EXPECT_FALSE(std::signbit(tolerance.tolerances.mains_pct));
}

TEST(ArgumentsTest, HelpWinsOverEveryOtherMistake) {
  EXPECT_TRUE(ParseArguments({"--help"}, '.').helpRequested);
  EXPECT_TRUE(ParseArguments({"0", "0", "0", "-h"}, '.').helpRequested);
}

TEST(ArgumentsTest, VersionNeedsNothingElseAndNamesTheProgram) {
  EXPECT_TRUE(ParseArguments({"--version"}, '.').versionRequested);
  EXPECT_TRUE(ParseArguments({"0", "--version", "x"}, '.').versionRequested);
  EXPECT_FALSE(ParseArguments({"16", "4000", "10"}, '.').versionRequested);
  EXPECT_EQ(VersionText(), "dorvantel-report (Dorvantel) " DORVANTEL_VERSION "\n");
}

TEST(ArgumentsTest, HelpDescribesEveryOptionAndTheReportEncoding) {
  const std::string help = HelpText();
  for (const char* word : {"VOLTS", "MILLIAMPS", "MILLIVOLTS", "--catalog", "--separator", "--output", "--json",
                           "--pick", "--check-catalog", "--version", "Windows-1251", "FROM:TO", "CSV", "diodsel_count",
                           "--encoding", "--values", "--jobs", "\"values\"", "secondary_voltage_V", "null",
                           "SIGPIPE", "--propose", "--transformers", "no_proposal", "nearest_miss"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
  for (const NumberKey& key : NumberKeys()) {
    EXPECT_NE(help.find("  " + std::string(key.name) + " "), std::string::npos) << key.name;
  }
}

TEST(ArgumentsTest, PickBeyondTheListNamesTheAllowedRange) {
  EXPECT_EQ(PickOutOfRangeMessage("7", 6), "--pick: \"7\" — подходящих типов диодов 6, номер задаётся от 1 до 6");
  EXPECT_NE(PickOutOfRangeMessage("1", 0).find("ни один тип диода не подходит"), std::string::npos);
}

}  // namespace
}  // namespace dorvantel::cli
