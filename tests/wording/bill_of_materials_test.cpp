// The bill of materials of a proposal: a row for every part to buy or to
// order, counted as the circuit uses it, with the figure that chose it and
// its source; and the CSV that a spreadsheet opens without running a cell.
#include "wording/bill_of_materials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dorvantel::words {
namespace {

using simulation::Rectifier;
using simulation::Requirement;

simulation::CapacitorChoice Capacitor(simulation::CapacitorPosition position, const char* part, int count) {
  simulation::CapacitorChoice choice;
  choice.duty.position = position;
  choice.duty.voltage_V = 27.404;
  choice.duty.ripple_Hz = 100;
  simulation::CapacitorPick pick;
  pick.part.part = part;
  pick.part.maker = "Panasonic";
  pick.part.capacitance_uF = 470;
  pick.part.rated_V = 35;
  pick.part.source = "https://industrial.panasonic.com/fr";
  pick.count = count;
  pick.ripple_A = 1.031;
  pick.ripple_rating_A = 1.164;
  choice.pick = pick;
  return choice;
}

// 12 V at 1 A through a bridge and a CRC filter into an L7812CV, on a
// transformer to order: the fields that the rows read, as the search fills them.
simulation::ProposedDesign BridgeCrcWithRegulator() {
  simulation::ProposedDesign d;
  d.overrides.rectifier = Rectifier::Bridge;
  d.overrides.filter = simulation::Filter::Crc;
  d.design.output_current_mA = 1000;
  d.design.diode.name = "1N5401";
  d.design.diode.max_reverse_voltage_V = 100;
  d.design.diode.forward_current_A = 3;
  d.check.model.circuit.filter.filter_ohm = 1.5;
  d.requirements = {{Requirement::DiodeReverse, 25.301, std::nullopt, 100},
                    {Requirement::DiodeCurrent, 0.6213, std::nullopt, 3}};
  d.diode_surge_A = 200;
  d.switch_on.bare.peak_A = 45.27;
  d.switch_on.limit_A = 200;
  d.switch_on.ntc_cold_ohm = 0;  // the peak stays below the rating: no NTC
  d.capacitors = {Capacitor(simulation::CapacitorPosition::First, "EEUFR1V471L", 2),
                  Capacitor(simulation::CapacitorPosition::Second, "EEUFR1V471", 1)};
  simulation::TransformerOrder order;
  order.rated_V = 18;
  order.step = {25, simulation::VaStepSource::PreferredNumbersR10};
  order.rated_A = 25.0 / 18;
  d.order = order;
  simulation::RegulatorCheck regulator;
  regulator.name = "L7812CV";
  regulator.regulated_V = 12;
  regulator.dissipation_max_W = 7.25;
  regulator.heatsink = simulation::HeatSinkNeed::Needed;
  regulator.heatsink_K_per_W = 5.43;
  regulator.source = "https://www.st.com/resource/en/datasheet/l78.pdf";
  d.regulator = regulator;
  return d;
}

TEST(BillOfMaterials, EveryPartOfTheProposalInTheSchematicsOrder) {
  DiodeSurgeTable surges{{"1N5401", {200, 8.3, std::nullopt, "https://diodes.example/1n5400.pdf"}}};
  const std::vector<BomRow> rows = BillOfMaterials(BridgeCrcWithRegulator(), &surges, '.');
  std::vector<std::string> positions;
  for (const BomRow& row : rows) positions.push_back(row.position);
  // No RT1: the first peak is within the diode's surge rating.
  EXPECT_EQ(positions, (std::vector<std::string>{"T1", "VD1–VD4", "C1", "C2", "R1", "DA1"}));

  EXPECT_EQ(rows[0].part, "Трансформатор под заказ");
  EXPECT_EQ(rows[0].source, "под заказ");
  EXPECT_EQ(rows[0].figure.rfind("18 В, 25 ВА (шаг ряда R10", 0), 0u) << rows[0].figure;

  EXPECT_EQ(rows[1].part, "1N5401");
  EXPECT_EQ(rows[1].count, 4);
  EXPECT_EQ(rows[1].figure,
            "Uобр 100 В при нужных 25.30 В; Iпр 3 А при нужных 0.62 А; ударный ток 200 А при первом пике 45.3 А");
  EXPECT_EQ(rows[1].source, "каталог Diode_Base.diod; ударный ток: https://diodes.example/1n5400.pdf");

  EXPECT_EQ(rows[2].part, "EEUFR1V471L");
  EXPECT_EQ(rows[2].maker, "Panasonic");
  EXPECT_EQ(rows[2].count, 2);
  EXPECT_EQ(rows[2].figure, "470 мкФ × 35 В при напряжении до 27.40 В, ток пульсаций 1.03 А из 1.16 А на 100 Гц");
  EXPECT_EQ(rows[2].source, "https://industrial.panasonic.com/fr");
  EXPECT_EQ(rows[3].part, "EEUFR1V471");
  EXPECT_EQ(rows[3].count, 1);

  // 1 A through 1.5 Ohm.
  EXPECT_EQ(rows[4].figure, "1.50 Ом, рассеивает 1.50 Вт при токе 1 А");
  EXPECT_EQ(rows[5].part, "L7812CV");
  EXPECT_EQ(rows[5].figure, "12 В, рассеивает до 7.25 Вт; радиатор не более 5.4 К/Вт при 40 °C");
  EXPECT_EQ(rows[5].source, "https://www.st.com/resource/en/datasheet/l78.pdf");
}

// A part of the filter stands on each rail of the ± rails, the doubler's
// first capacitor is a pair; a choke and an NTC are parts to order, and a
// transformer of the table is named with its datasheet.
TEST(BillOfMaterials, CountsFollowTheCircuit) {
  struct Case {
    Rectifier rectifier;
    simulation::Filter filter;
    const char* diodes;
    int diodeCount, firstCapacitors, secondCapacitors;
  };
  for (const Case& c : {Case{Rectifier::Dual, simulation::Filter::Clc, "VD1–VD4", 4, 4, 2},
                        Case{Rectifier::Doubler, simulation::Filter::Clc, "VD1, VD2", 2, 4, 1},
                        Case{Rectifier::HalfWave, simulation::Filter::Clc, "VD1", 1, 2, 1},
                        Case{Rectifier::CentreTap, simulation::Filter::Clc, "VD1, VD2", 2, 2, 1}}) {
    simulation::ProposedDesign d = BridgeCrcWithRegulator();
    d.overrides.rectifier = c.rectifier;
    d.overrides.filter = c.filter;
    d.regulator.reset();
    d.diode_surge_A.reset();
    d.choke = simulation::ChokeSpec{12.5, 1.234, 0.8};
    d.switch_on.ntc_cold_ohm = 2.345;
    d.switch_on.ntc_energy_J = 1.5;
    d.switch_on.with_ntc = simulation::SwitchOnRun{};
    d.switch_on.with_ntc->peak_A = 150;
    TransformerRow row;
    row.maker_series = "Maker TT";
    row.name = "TT-25";
    row.VA = 25;
    row.source = "https://maker.example/tt.pdf";
    simulation::TransformerUse use;
    use.offer = {row, simulation::WindingConnection::Parallel, 9, 2.78};
    use.used_VA = 18.74;
    d.transformer = use;
    d.order.reset();
    const std::vector<BomRow> rows = BillOfMaterials(d, nullptr, ',');
    ASSERT_EQ(rows.size(), 6u) << static_cast<int>(c.rectifier);
    EXPECT_EQ(rows[0].position, "T1");
    EXPECT_EQ(rows[0].part, "TT-25");
    EXPECT_EQ(rows[0].maker, "Maker TT");
    EXPECT_EQ(rows[0].figure, "две обмотки параллельно, 9,00 В, 25 ВА при нужных 18,7 ВА");
    EXPECT_EQ(rows[0].source, "https://maker.example/tt.pdf");
    EXPECT_EQ(rows[1].position, "RT1");
    EXPECT_EQ(rows[1].figure,
              "холодное сопротивление не менее 2,35 Ом, энергия 1,50 Дж; пик включения 150,0 А вместо 45,3 А "
              "при допустимых 200 А");
    EXPECT_EQ(rows[2].position, c.diodes);
    EXPECT_EQ(rows[2].count, c.diodeCount);
    EXPECT_EQ(rows[2].figure.substr(rows[2].figure.rfind("; ")), "; ударный ток неизвестен");
    EXPECT_EQ(rows[2].source, "каталог Diode_Base.diod");
    EXPECT_EQ(rows[3].count, c.firstCapacitors);
    EXPECT_EQ(rows[4].count, c.secondCapacitors);
    EXPECT_EQ(rows[5].position, "L1");
    EXPECT_EQ(rows[5].count, c.rectifier == Rectifier::Dual ? 2 : 1);
    EXPECT_EQ(rows[5].figure, "12,5 мГн, ток 1,23 А, сопротивление обмотки не более 0,80 Ом");
  }
}

TEST(BillOfMaterials, CsvCellsQuotedAndNeverAFormula) {
  struct Case {
    const char* text;
    const char* cell;
    const char* why;
  };
  for (const Case& c : {
           Case{"EEUFR1V471L", "EEUFR1V471L", "plain text as it is"},
           Case{"", "", "an empty cell stays empty"},
           Case{"1,50 Ом", "\"1,50 Ом\"", "a decimal comma quoted"},
           Case{"say \"hi\"", "\"say \"\"hi\"\"\"", "quotes doubled inside quotes"},
           Case{"two\nlines", "\"two\nlines\"", "a line break quoted"},
           Case{"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\"", "a formula neutralised, then quoted"},
           Case{"+1", "'+1", "a plus sign starts a formula"},
           Case{"-5 В", "'-5 В", "so does a minus sign"},
           Case{"@SUM(A1)", "'@SUM(A1)", "and an at sign"},
           Case{"\tx", "'\tx", "a tab before a formula"},
           Case{"a=b", "a=b", "an equals sign further in is harmless"},
       }) {
    EXPECT_EQ(CsvCell(c.text), c.cell) << c.why;
  }
}

TEST(BillOfMaterials, CsvHasAHeaderAndARowPerPart) {
  const std::string csv = BillOfMaterialsCsv(
      {{"C1", "EEUFR1V471L", "Panasonic", 2, "470 мкФ × 35 В, ток 1,03 А", "https://x.example/a,b"},
       {"VD1–VD4", "-1N", "", 4, "=1", ""}});
  EXPECT_EQ(csv,
            "Позиция,Деталь,Производитель,Количество,Чем выбрана,Источник\r\n"
            "C1,EEUFR1V471L,Panasonic,2,\"470 мкФ × 35 В, ток 1,03 А\",\"https://x.example/a,b\"\r\n"
            "VD1–VD4,'-1N,,4,'=1,\r\n");
}

}  // namespace
}  // namespace dorvantel::words
