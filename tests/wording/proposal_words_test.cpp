// The search's words: a requirement's figure and its bound share their
// decimals, so that a value that misses its bound never prints as equal to it;
// a binding names the smaller part and what it fails.
#include "wording/proposal_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dorvantel::words {
namespace {

using simulation::Binding;
using simulation::Requirement;
using simulation::RequirementCheck;

TEST(ProposalWords, FiguresAndBoundsShareTheirDecimals) {
  struct Case {
    RequirementCheck check;
    char separator;
    const char* value;
    const char* bound;
  };
  for (const Case& c : {
           // A window on both sides: volts with two decimals.
           Case{{Requirement::OutputVoltage, 12.044, 11.4, 12.6}, ',', "12,04", "от 11,40 до 12,60"},
           // A ripple of a tenth of a volt needs three, or 0.1004 would print as its bound.
           Case{{Requirement::Ripple, 0.1004, {}, 0.1}, '.', "0.100", "не более 0.100"},
           // Below a millivolt: the value keeps two significant digits and the bound follows it.
           Case{{Requirement::Ripple, 0.00081, {}, 0.001}, '.', "0.00081", "не более 0.00100"},
           Case{{Requirement::RegulatorHeadroom, 13.2, 14.5, {}}, ',', "13,20", "не менее 14,50"},
           Case{{Requirement::TransformerVA, 17.46, {}, 20}, ',', "17,5", "не более 20,0"},
           Case{{Requirement::CapacitorPart, 2200, {}, 28200}, ',', "2200", "не более 28200"},
           // A surge rating that no table gives: the peak stands alone.
           Case{{Requirement::DiodeSurge, 41.234, {}, {}}, '.', "41.23", ""},
           // A refused simulation has no figure to show.
           Case{{Requirement::Simulation, 0, {}, 0}, ',', "", ""},
       }) {
    const RequirementTexts texts = RequirementFigures(c.check, c.separator);
    EXPECT_EQ(texts.value, c.value) << RequirementName(c.check);
    EXPECT_EQ(texts.bound, c.bound) << RequirementName(c.check);
  }
}

TEST(ProposalWords, LineSaysWhetherTheBoundIsKept) {
  EXPECT_EQ(RequirementLine({Requirement::OutputVoltage, 12.044, 11.4, 12.6}, ','),
            "Среднее выходное напряжение при номинальной сети, В: 12,04 (от 11,40 до 12,60) — выполнено");
  EXPECT_EQ(RequirementLine({Requirement::DiodeReverse, 1100, {}, 1000}, '.'),
            "Обратное напряжение диода, В: 1100.00 (не более 1000.00) — не выполнено");
  // The search marks a refused simulation with a bound of 0 that its 0 keeps.
  EXPECT_EQ(RequirementLine({Requirement::Simulation, 0, {}, 0}, '.'), "Моделирование схемы — не выполнено");
  EXPECT_EQ(RequirementLine({Requirement::DiodeSurge, 41.234, {}, {}}, '.'),
            "Пик тока диода при включении, А: 41.23 — выполнено");
}

// The window and the command line tell the requirements apart by name: no
// two share one, and the second capacitor's are its own.
TEST(ProposalWords, EveryRequirementHasANameOfItsOwn) {
  std::set<std::string> names;
  for (int r = 0; r <= static_cast<int>(Requirement::Simulation); ++r) {
    const std::string name = RequirementName(static_cast<Requirement>(r));
    EXPECT_FALSE(name.empty()) << r;
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  for (Requirement r : {Requirement::CapacitorVoltage, Requirement::CapacitorRipple, Requirement::CapacitorPart}) {
    RequirementCheck second{r, 0, {}, {}};
    second.position = 1;
    EXPECT_TRUE(names.insert(RequirementName(second)).second) << RequirementName(second);
  }
}

TEST(ProposalWords, BindingNamesTheSmallerPartAndWhatItFails) {
  const Binding capacitor{Binding::Part::Capacitor, "2 × EEUFR1V391", RequirementCheck{Requirement::Ripple, 0.112, {}, 0.1}};
  EXPECT_EQ(BindingLine(capacitor, ','),
            "Связывает: конденсатор 2 × EEUFR1V391 не проходит по требованию «Амплитуда пульсаций при пониженной сети "
            "и наименьшей ёмкости, В»: 0,112 (не более 0,100)");
  // The secondary is named by the step it was lowered by, in the text's units.
  const Binding secondary{Binding::Part::Secondary, "17.5 V", RequirementCheck{Requirement::OutputVoltage, 11.3, 11.4, 12.6}};
  EXPECT_EQ(BindingText(secondary, ','),
            "вторичная обмотка на 1 В ниже не проходит по требованию «Среднее выходное напряжение при номинальной сети, "
            "В»: 11,30 (от 11,40 до 12,60)");
  EXPECT_EQ(BindingText({Binding::Part::Secondary, "17.5 V", RequirementCheck{Requirement::Simulation, 0, {}, 0}}, ','),
            "вторичная обмотка на 1 В ниже не проходит по требованию «Моделирование схемы»");
  EXPECT_EQ(BindingText({Binding::Part::Capacitor, "", std::nullopt}, ','),
            "конденсатора меньше в серии нет, и он один");
  EXPECT_EQ(BindingText({Binding::Part::Capacitor, "EEUFR1V391", std::nullopt}, ','),
            "конденсатор EEUFR1V391 тоже проходит все требования");
}

}  // namespace
}  // namespace dorvantel::words
