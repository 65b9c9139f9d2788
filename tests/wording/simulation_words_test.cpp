// The simulation's words: the texts the window and the command line showed
// before the figures became codes and numbers, exactly.
#include "wording/simulation_words.h"

#include <gtest/gtest.h>

#include <set>

#include "catalog/diode_base.h"
#include "core/number_text.h"
#include "design/capacitor.h"
#include "design/recalculate.h"

namespace dorvantel::words {
namespace {

using simulation::Figure;
using simulation::WarningKind;

TEST(SimulationWords, WarningsAreTheSentencesTheyWere) {
  struct Case {
    simulation::Warning warning;
    char separator;
    const char* text;
  };
  for (const Case& c : {
           Case{{WarningKind::RippleFarAboveAsked, 8.87341, 0.02}, ',',
                "Размах пульсаций 8,873 В намного больше заданного 0,020 В."},
           Case{{WarningKind::DiodeMeanCurrentAboveRating, 1.974, 1.5}, '.',
                "Средний ток диода 1.97 А больше допустимого 1.5 А."},
           Case{{WarningKind::DiodeReverseAboveRating, 40.499, 35}, ',',
                "Обратное напряжение диода 40,50 В больше допустимого 35 В."},
           Case{{WarningKind::CapacitorRippleCurrentAboveRating, 6.2049, 1.94}, ',',
                "Ток пульсаций конденсатора 6,20 А больше допустимого для него (около 1,9 А)."},
           Case{{WarningKind::CapacitorVoltageAboveRating, 20.0068, 16}, '.',
                "Напряжение на конденсаторе 20.01 В больше его номинального 16 В."},
           Case{{WarningKind::CapacitorVoltageAboveRatingAtHighMains, 68.123, 63}, ',',
                "При повышенном напряжении сети без нагрузки напряжение на конденсаторе 68,12 В больше его "
                "номинального 63 В."},
           Case{{WarningKind::DiodeReverseAboveRatingAtHighMains, 40.499, 35}, '.',
                "При повышенном напряжении сети без нагрузки обратное напряжение диода 40.50 В больше допустимого "
                "35 В."},
           Case{{WarningKind::MeanOutputFarBelowAsked, 0.00912, 1}, ',',
                "Среднее выходное напряжение 0,009 В намного ниже заданного 1 В: 0,9 % от него."},
       }) {
    EXPECT_EQ(WarningText(c.warning, c.separator), c.text);
  }
}

TEST(SimulationWords, NumbersShowInTheirFigureForm) {
  EXPECT_EQ(ShownText({15.7449, 2}, ','), "15,74");
  EXPECT_EQ(ShownText({99.25, 1}, '.'), "99.3") << "half away from zero";
  EXPECT_EQ(ShownText({16, 0}, ','), "16");
  EXPECT_EQ(ShownText({4.7, simulation::kGeneralForm}, ','), "4,7");
  EXPECT_EQ(ShownText({22000, simulation::kGeneralForm}, ','), "22000");
  EXPECT_EQ(ShownText({std::nullopt, 0}, ','), "Нет вариантов");
  EXPECT_EQ(SimulationFailure("the supply's figures cannot be simulated"),
            "Схему не удалось промоделировать: the supply's figures cannot be simulated");
}

TEST(SimulationWords, EveryFigureHasItsOwnNameWithAUnit) {
  std::set<std::string> names;
  for (int i = 0; i <= static_cast<int>(Figure::NegativeRipplePeakToPeak); ++i) {
    const std::string name = FigureName(static_cast<Figure>(i));
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_NE(name.find(", "), std::string::npos) << name;
  }
  EXPECT_EQ(FigureName(Figure::TransformerPower), "Мощность трансформатора, В·А");
  EXPECT_EQ(FigureName(Figure::ConductionAngle), "Угол проводимости диода, °");
}

// The design's column showed the fields' own texts; it is made from their
// numbers now and must still read the same, for every input.
TEST(SimulationWords, TheDesignsColumnIsTheFieldsTexts) {
  const DiodeBase empty;
  const simulation::Circuit bridge;
  for (char separator : {'.', ','}) {
    for (int volts = 1; volts <= 100; volts += 3) {
      for (int milliamps = 100; milliamps <= 10000; milliamps += 300) {
        for (int millivolts : {1, 10, 333, 1000}) {
          FieldRecord fields(separator);
          fields.setText(Field::OutputVoltage, IntegerText(volts));
          fields.setText(Field::OutputCurrent, IntegerText(milliamps));
          fields.setText(Field::Ripple, IntegerText(millivolts));
          Recalculate(fields, empty);
          const auto rows = simulation::FigureRows(ReadDesignValues(fields), bridge, {}, {});
          std::map<Figure, std::string> designed;
          for (const auto& row : rows) designed[row.figure] = DesignedText(row, separator);
          const std::string cond = fields.text(Field::StandardCapacitor);
          const std::string where = fields.text(Field::OutputVoltage) + " V " + fields.text(Field::OutputCurrent) +
                                    " mA " + fields.text(Field::Ripple) + " mV";
          EXPECT_EQ(designed[Figure::MeanOutput], fields.text(Field::OutputVoltage)) << where;
          EXPECT_EQ(designed[Figure::DiodeMean], fields.text(Field::NeededForwardCurrent)) << where;
          EXPECT_EQ(designed[Figure::DiodeReversePeak], fields.text(Field::NeededReverseVoltage)) << where;
          EXPECT_EQ(designed[Figure::SecondaryRms], fields.text(Field::SecondaryCurrent)) << where;
          EXPECT_EQ(designed[Figure::TransformerPower], fields.text(Field::SecondaryPower)) << where;
          EXPECT_EQ(designed[Figure::NeededCapacitance], fields.text(Field::NeededCapacitance)) << where;
          EXPECT_EQ(designed[Figure::NeededStandardCapacitance], cond.substr(0, cond.find(kCapacitorBetween)))
              << where;
          EXPECT_EQ(designed[Figure::ConductionAngle], "180") << where;
          EXPECT_EQ(designed[Figure::DiodePeak], "") << where;
          if (::testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace dorvantel::words
