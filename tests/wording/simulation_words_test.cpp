// The simulation's words: the texts the window and the command line showed
// before the figures became codes and numbers, exactly.
#include "wording/simulation_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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
                "Ток пульсаций конденсатора 6,20 А больше допустимого для него (около 1,94 А)."},
           Case{{WarningKind::CapacitorVoltageAboveRating, 20.0068, 16}, '.',
                "Напряжение на конденсаторе 20.01 В больше его номинального 16 В."},
           Case{{WarningKind::CapacitorVoltageAboveRatingAtCorners, 68.123, 63}, ',',
                "В крайних случаях напряжение на конденсаторе доходит до 68,12 В, больше его номинального 63 В."},
           Case{{WarningKind::DiodeReverseAboveRatingAtCorners, 40.499, 35}, '.',
                "В крайних случаях обратное напряжение диода доходит до 40.50 В, больше допустимого 35 В."},
           Case{{WarningKind::MeanOutputFarBelowAsked, 0.00912, 1}, ',',
                "Среднее выходное напряжение 0,009 В намного ниже заданного 1 В: 0,9 % от него."},
           Case{{WarningKind::MeanOutputFarAboveAsked, 134.5812, 100}, '.',
                "Среднее выходное напряжение 134.581 В намного выше заданного 100 В: 134.6 % от него."},
       }) {
    EXPECT_EQ(WarningText(c.warning, c.separator), c.text);
  }
}

// A warning's figure and its limit never read the wrong way round: an
// estimated limit is shown with the figure's digits, rounded to the
// figure's side of it, and where the two would still meet the figure gets
// more digits; an exact rating stays as it is.
TEST(SimulationWords, AWarningsLimitNeverContradictsItsFigure) {
  struct Case {
    const char* why;
    simulation::Warning warning;
    const char* text;
  };
  for (const Case& c : {
           Case{"an estimate rounded up past its figure once read 20.09 above 20.1",
                {WarningKind::CapacitorRippleCurrentAboveRating, 20.0912, 20.0549},
                "Ток пульсаций конденсатора 20.09 А больше допустимого для него (около 20.05 А)."},
           Case{"0.29 above 0.3", {WarningKind::CapacitorRippleCurrentAboveRating, 0.2912, 0.2861},
                "Ток пульсаций конденсатора 0.29 А больше допустимого для него (около 0.28 А)."},
           Case{"meeting in two digits, apart in three", {WarningKind::CapacitorRippleCurrentAboveRating, 1.6012, 1.6004},
                "Ток пульсаций конденсатора 1.601 А больше допустимого для него (около 1.600 А)."},
           Case{"a figure a hair above a round rating", {WarningKind::DiodeReverseAboveRating, 35.0032, 35},
                "Обратное напряжение диода 35.003 В больше допустимого 35 В."},
           Case{"a figure rounded up past its rating's digits", {WarningKind::CapacitorVoltageAboveRating, 15.996, 15.995},
                "Напряжение на конденсаторе 16.00 В больше его номинального 15.995 В."},
           Case{"below: the need rounded up", {WarningKind::RegulatorTroughBelowNeed, 7.4951, 7.4952},
                "При пониженном напряжении сети провал пульсаций 7.495 В ниже нужного стабилизатору 7.496 В "
                "(выход и падение напряжения): он выйдет из стабилизации."},
           Case{"a round need stays round", {WarningKind::RegulatorTroughBelowNeed, 6.5, 7},
                "При пониженном напряжении сети провал пульсаций 6.50 В ниже нужного стабилизатору 7.00 В "
                "(выход и падение напряжения): он выйдет из стабилизации."},
           Case{"the critical inductance rounded up", {WarningKind::ChokeBelowCriticalInductance, 10, 10.04},
                "Индуктивность дросселя 10 мГн меньше критической 10.1 мГн: ток дросселя прерывается, и выходное "
                "напряжение растёт при уменьшении нагрузки."},
           Case{"no heat sink: the most an ideal one takes, rounded down",
                {WarningKind::RegulatorNoHeatSinkEnough, 12.5049, 12.4999},
                "Мощность на стабилизаторе 12.50 Вт не отвести никаким радиатором: даже идеальный позволяет не больше "
                "12.49 Вт."},
       }) {
    EXPECT_EQ(WarningText(c.warning, '.'), c.text) << c.why;
  }
}

// A transformer's notes: a tiny need keeps its digits ("0.0 ВА" read as
// none), and a failed design is named instead of a need.
TEST(SimulationWords, TransformerNotesShowSmallVoltAmperesAndAFailedDesign) {
  simulation::TransformerCheck none;
  none.need_V = 1.11;
  none.need_VA = 0.0123;
  EXPECT_EQ(TransformerNotes(none, '.'),
            std::vector<std::string>{"Ни один трансформатор из таблицы не подходит: нужно 1.11 В (до 1.39 В) и не "
                                     "меньше 0.012 ВА."});
  none.need_VA = 116.43;
  EXPECT_NE(TransformerNotes(none, ',').at(0).find("не меньше 116,4 ВА."), std::string::npos) << "larger ones as before";
  simulation::TransformerCheck failed;
  failed.failed = simulation::TransformerCheck::FailedDesign{0.1654, 5};
  EXPECT_EQ(TransformerNotes(failed, ','),
            std::vector<std::string>{"Трансформатор из таблицы не подобран: схема даёт в среднем 0,165 В из заданных "
                                     "5 В, и её ток ничего не говорит о нужной мощности."});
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
          EXPECT_EQ(designed[Figure::ConductionAngle], "") << where << ": the design makes no conduction angle";
          EXPECT_EQ(designed[Figure::DiodePeak], "") << where;
          if (::testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace dorvantel::words
