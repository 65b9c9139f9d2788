#include "wording/bill_of_materials.h"

#include <cmath>

#include "catalog/catalog_file.h"
#include "core/number_text.h"
#include "simulation/topologies.h"
#include "wording/capacitor_words.h"
#include "wording/fixed_number.h"
#include "wording/simulation_words.h"
#include "wording/transformer_order_words.h"
#include "wording/translate.h"

namespace dorvantel::words {
namespace {

using simulation::Rectifier;
using simulation::Requirement;
using simulation::RequirementCheck;

const RequirementCheck* Find(const simulation::ProposedDesign& d, Requirement requirement, int position = 0) {
  for (const RequirementCheck& check : d.requirements) {
    if (check.requirement == requirement && check.position == position) return &check;
  }
  return nullptr;
}

// "VD1", "VD1, VD2", "VD1–VD4": the designators of `count` like parts.
std::string Designators(const char* letters, int count) {
  std::string text = std::string(letters) + "1";
  if (count == 2) (text += ", ") += std::string(letters) + "2";
  if (count > 2) (text += "–") += std::string(letters) + std::to_string(count);
  return text;
}

// A part of the filter stands once on each rail of the ± rails.
int PerRail(Rectifier rectifier) { return rectifier == Rectifier::Dual ? 2 : 1; }

std::string ToOrder() { return translate("BillOfMaterials", "под заказ"); }

void AddTransformer(const simulation::ProposedDesign& d, char sep, std::vector<BomRow>& rows) {
  if (d.transformer) {
    const simulation::TransformerUse& use = *d.transformer;
    const TransformerRow& row = use.offer.row;
    rows.push_back({"T1", row.name, row.maker_series, 1,
                    Fill(translate("BillOfMaterials", "%1, %2 В, %3 ВА при нужных %4 ВА"),
                         {ConnectionWord(use.offer.connection), Fixed(use.offer.rated_V, 2, sep),
                          GeneralText(row.VA, sep), Fixed(use.used_VA, 1, sep)}),
                    row.source});
  } else if (d.order) {
    rows.push_back({"T1", translate("BillOfMaterials", "Трансформатор под заказ"), {}, 1,
                    TransformerOrderLine(*d.order, sep), ToOrder()});
  }
}

void AddNtc(const simulation::ProposedDesign& d, char sep, std::vector<BomRow>& rows) {
  const simulation::SwitchOn& s = d.switch_on;
  if (!s.limit_A || !s.ntc_cold_ohm || *s.ntc_cold_ohm <= 0) return;
  const std::string energy = s.ntc_energy_J ? Fixed(*s.ntc_energy_J, 2, sep) : std::string("?");
  const std::string peak = s.with_ntc ? Fixed(s.with_ntc->peak_A, 1, sep) : std::string("?");
  rows.push_back({"RT1", translate("BillOfMaterials", "Термистор NTC под заказ"), {}, 1,
                  Fill(translate("BillOfMaterials",
                                 "холодное сопротивление не менее %1 Ом, энергия %2 Дж; пик включения %3 А вместо "
                                 "%4 А при допустимых %5 А"),
                       {Fixed(*s.ntc_cold_ohm, 2, sep), energy, peak, Fixed(s.bare.peak_A, 1, sep),
                        GeneralText(*s.limit_A, sep)}),
                  ToOrder()});
}

void AddDiodes(const simulation::ProposedDesign& d, const DiodeSurgeTable* surges, char sep,
               std::vector<BomRow>& rows) {
  const ChosenDiode& diode = d.design.diode;
  const int count = simulation::CaseOf(d.rectifier()).factors.diode_count;
  // Each rating against the need it meets: the table's figure, then the simulated one.
  auto against = [&](const std::string& pattern, Requirement requirement, std::optional<double> rating,
                     int decimals) {
    const RequirementCheck* check = Find(d, requirement);
    const std::optional<double> limit = check && check->max ? check->max : rating;
    return Fill(pattern,
                {limit ? GeneralText(*limit, sep) : std::string("?"),
                 check ? Fixed(check->value, decimals, sep) : std::string("?")});
  };
  std::string figure = against(translate("BillOfMaterials", "Uобр %1 В при нужных %2 В"),
                               Requirement::DiodeReverse, diode.max_reverse_voltage_V, 2) +
                       "; " +
                       against(translate("BillOfMaterials", "Iпр %1 А при нужных %2 А"),
                               Requirement::DiodeCurrent, diode.forward_current_A, 2);
  std::string source = Fill(translate("BillOfMaterials", "каталог %1"), {kCatalogFileName});
  if (d.diode_surge_A) {
    figure += "; ";
    figure += Fill(translate("BillOfMaterials", "ударный ток %1 А при первом пике %2 А"),
                          {GeneralText(*d.diode_surge_A, sep), Fixed(d.switch_on.bare.peak_A, 1, sep)});
    if (surges) {
      if (const std::optional<DiodeSurge> surge = SurgeOf(*surges, diode.name)) {
        source += "; ";
        source += Fill(translate("BillOfMaterials", "ударный ток: %1"), {surge->source});
      }
    }
  } else {
    figure += "; ";
    figure += translate("BillOfMaterials", "ударный ток неизвестен");
  }
  rows.push_back({Designators("VD", count), diode.name, {}, count, figure, source});
}

void AddCapacitors(const simulation::ProposedDesign& d, double ambient_C, char sep, std::vector<BomRow>& rows) {
  for (std::size_t k = 0; k < d.capacitors.size(); ++k) {
    const simulation::CapacitorChoice& choice = d.capacitors[k];
    // The doubler's first position is its pair, each with this choice.
    const int positions =
        PerRail(d.rectifier()) *
        (d.rectifier() == Rectifier::Doubler && choice.duty.position == simulation::CapacitorPosition::First ? 2 : 1);
    // Appended: GCC 12 at -O3 takes a literal + string for an overlapping copy.
    std::string position = "C";
    position += std::to_string(k + 1);
    if (!choice.pick) {
      rows.push_back({position, translate("BillOfMaterials", "Конденсатор не подобран"), {}, positions,
                      CapacitorNeedText(choice.duty, sep), {}});
      continue;
    }
    const simulation::CapacitorPick& p = *choice.pick;
    std::string figure = Fill(translate("BillOfMaterials",
                                        "%1 мкФ × %2 В при напряжении до %3 В, ток пульсаций %4 А из %5 А на %6 Гц"),
                              {GeneralText(p.part.capacitance_uF, sep), GeneralText(p.part.rated_V, sep),
                               Fixed(choice.duty.voltage_V, 2, sep), Fixed(p.ripple_A, 2, sep),
                               Fixed(p.ripple_rating_A, 2, sep), GeneralText(choice.duty.ripple_Hz, sep)});
    if (p.endurance_h) {
      figure += "; ";
      figure += Fill(translate("BillOfMaterials", "срок службы %1 ч при %2 °C"),
                            {GeneralText(std::round(*p.endurance_h), sep), GeneralText(ambient_C, sep)});
    }
    rows.push_back({position, p.part.part, p.part.maker, p.count * positions, figure, p.part.source});
  }
}

void AddFilterParts(const simulation::ProposedDesign& d, char sep, std::vector<BomRow>& rows) {
  const simulation::FilterParts& filter = d.check.model.circuit.filter;
  const int count = PerRail(d.rectifier());
  if (d.filter() == simulation::Filter::Crc) {
    // The load current passes it; its ripple current is small against it.
    const double amps = d.design.output_current_mA * 1e-3;
    rows.push_back({"R1", translate("BillOfMaterials", "Резистор"), {}, count,
                    Fill(translate("BillOfMaterials", "%1 Ом, рассеивает %2 Вт при токе %3 А"),
                         {Fixed(filter.filter_ohm, 2, sep), Fixed(amps * amps * filter.filter_ohm, 2, sep),
                          GeneralText(amps, sep)}),
                    translate("BillOfMaterials", "любой с мощностью не меньше указанной")});
  }
  if (d.choke) {
    rows.push_back({"L1", translate("BillOfMaterials", "Дроссель под заказ"), {}, count,
                    Fill(translate("BillOfMaterials", "%1 мГн, ток %2 А, сопротивление обмотки не более %3 Ом"),
                         {Fixed(d.choke->inductance_mH, 1, sep), Fixed(d.choke->current_A, 2, sep),
                          Fixed(d.choke->resistance_ohm, 2, sep)}),
                    ToOrder()});
  }
}

void AddRegulator(const simulation::ProposedDesign& d, char sep, std::vector<BomRow>& rows) {
  if (!d.regulator) return;
  const simulation::RegulatorCheck& r = *d.regulator;
  std::string heat;
  switch (r.heatsink) {
    case simulation::HeatSinkNeed::None:
      heat = translate("BillOfMaterials", "радиатор не нужен");
      break;
    case simulation::HeatSinkNeed::Needed:
      heat = Fill(translate("BillOfMaterials", "радиатор не более %1 К/Вт при %2 °C"),
                  {Fixed(r.heatsink_K_per_W.value_or(0), 1, sep), GeneralText(r.ambient_C, sep)});
      break;
    case simulation::HeatSinkNeed::Impossible:
      heat = translate("BillOfMaterials", "радиатор не справится");
      break;
  }
  rows.push_back({"DA1", r.name, {}, 1,
                  Fill(translate("BillOfMaterials", "%1 В, рассеивает до %2 Вт; %3"),
                       {GeneralText(r.regulated_V, sep), Fixed(r.dissipation_max_W, 2, sep), heat}),
                  r.source});
}

// A spreadsheet takes a cell that starts with one of these for a formula.
bool LooksLikeFormula(std::string_view text) {
  return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                           text[0] == '\t' || text[0] == '\r');
}

void AppendRow(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) out += ',';
    out += CsvCell(cells[k]);
  }
  out += "\r\n";
}

}  // namespace

std::vector<BomRow> BillOfMaterials(const simulation::ProposedDesign& design, const DiodeSurgeTable* surges,
                                    char separator) {
  std::vector<BomRow> rows;
  AddTransformer(design, separator, rows);
  AddNtc(design, separator, rows);
  AddDiodes(design, surges, separator, rows);
  AddCapacitors(design, design.regulator ? design.regulator->ambient_C : simulation::kDefaultAmbientC, separator,
                rows);
  AddFilterParts(design, separator, rows);
  AddRegulator(design, separator, rows);
  return rows;
}

std::string CsvCell(std::string_view text) {
  std::string cell;
  if (LooksLikeFormula(text)) cell += '\'';
  cell += text;
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string BillOfMaterialsCsv(const std::vector<BomRow>& rows) {
  std::string out;
  AppendRow(out, {translate("BillOfMaterials", "Позиция"), translate("BillOfMaterials", "Деталь"),
                  translate("BillOfMaterials", "Производитель"), translate("BillOfMaterials", "Количество"),
                  translate("BillOfMaterials", "Чем выбрана"), translate("BillOfMaterials", "Источник")});
  for (const BomRow& row : rows) {
    AppendRow(out, {row.position, row.part, row.maker, std::to_string(row.count), row.figure, row.source});
  }
  return out;
}

}  // namespace dorvantel::words
