#include "cli/proposal_output.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/capacitor_output.h"
#include "cli/json_fields.h"
#include "cli/parts_tables.h"
#include "cli/regulator_output.h"
#include "cli/simulation_json.h"
#include "design/design_values.h"
#include "simulation/proposal.h"
#include "simulation/topologies.h"
#include "simulation/transformer_offers.h"
#include "wording/capacitor_words.h"
#include "wording/parts_words.h"
#include "wording/proposal_words.h"
#include "wording/simulation_words.h"

namespace dorvantel::cli {
namespace {

using namespace dorvantel::simulation;
using Json = nlohmann::ordered_json;

// The requirements' table: names in a column wide enough for the longest.
constexpr std::size_t kNameWidth = 70, kValueWidth = 12, kBoundWidth = 24;

std::string Padded(const std::string& text, std::size_t width) {
  // Columns count characters, not UTF-8 bytes.
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return text + std::string(width > characters ? width - characters : 1, ' ');
}

Json Number(const std::optional<double>& x) { return x ? Json(*x) : Json(nullptr); }

bool IsCapacitorRequirement(Requirement r) {
  return r == Requirement::CapacitorVoltage || r == Requirement::CapacitorRipple || r == Requirement::CapacitorPart;
}

Json RequirementJson(const RequirementCheck& k) {
  Json o = {{"requirement", RequirementKey(k.requirement)},
            {"value", k.value},
            {"min", Number(k.min)},
            {"max", Number(k.max)},
            {"met", words::RequirementMet(k)}};
  if (IsCapacitorRequirement(k.requirement)) o["position"] = k.position;
  return o;
}

Json BindingJson(const Binding& b) {
  const std::optional<RequirementCheck>& f = b.failed;
  return {{"part", b.part == Binding::Part::Capacitor ? "capacitor" : "secondary"},
          {"smaller", b.smaller},
          {"requirement", f ? Json(RequirementKey(f->requirement)) : Json(nullptr)},
          {"value", f ? Json(f->value) : Json(nullptr)},
          {"min", f ? Number(f->min) : Json(nullptr)},
          {"max", f ? Number(f->max) : Json(nullptr)}};
}

Json DiodeTypeJson(const ProposedDesign& d) {
  const ChosenDiode& diode = d.design.diode;
  return {{"name", diode.name},
          {"forward_V", Number(diode.forward_voltage_V)},
          {"reverse_V", Number(diode.max_reverse_voltage_V)},
          {"forward_A", Number(diode.forward_current_A)},
          {"surge_A", Number(d.diode_surge_A)},
          {"ntc_cold_ohm", Number(d.switch_on.ntc_cold_ohm)}};
}

Json DesignJson(const ProposedDesign& d, double ambient_C) {
  Json o = Json::object();
  Json requirements = Json::array();
  for (const RequirementCheck& k : d.requirements) requirements.push_back(RequirementJson(k));
  o["requirements"] = std::move(requirements);
  o["topology"] = CaseOf(d.rectifier()).key;
  o["filter"] = CaseOf(d.filter()).key;
  o["model"] = ModelJson(d.check.model);
  o["capacitor_part"] = d.capacitors.empty() ? Json(nullptr) : CapacitorJson(d.capacitors.front(), ambient_C);
  if (d.capacitors.size() > 1) o["second_capacitor_part"] = CapacitorJson(d.capacitors[1], ambient_C);
  o["diode_type"] = DiodeTypeJson(d);
  o["transformer"] = d.order         ? TransformerOrderJson(*d.order)
                     : d.transformer ? TransformerJson(*d.transformer, d.check)
                                     : Json(nullptr);
  o["choke"] = d.choke ? Json{{"inductance_mH", d.choke->inductance_mH},
                              {"current_A", d.choke->current_A},
                              {"resistance_ohm", d.choke->resistance_ohm}}
                       : Json(nullptr);
  o["regulator"] = d.regulator ? RegulatorJson(*d.regulator) : Json(nullptr);
  o["corners"] = CornersJson(d.check.corners);
  o["switch_on"] = SwitchOnJson(d.switch_on, d.diode_surge_A);
  o["loss_W"] = d.loss_W;
  o["capacitor_volume_mm3"] = d.capacitor_volume_mm3;
  Json bindings = Json::array();
  for (const Binding& b : d.bindings) bindings.push_back(BindingJson(b));
  o["binding"] = std::move(bindings);
  return o;
}

Json ProposalJson(const Proposal& p, double ambient_C, const std::vector<std::string>& notes) {
  Json o = Json::object();
  if (p.best) {
    Json best = DesignJson(*p.best, ambient_C);
    Json alternatives = Json::array();
    for (const ProposedDesign& d : p.alternatives) alternatives.push_back(DesignJson(d, ambient_C));
    best["alternatives"] = std::move(alternatives);
    o["proposal"] = std::move(best);
    o["no_proposal"] = nullptr;
  } else {
    o["proposal"] = nullptr;
    o["no_proposal"] = {
        {"requirement", p.failed_everywhere ? Json(RequirementKey(*p.failed_everywhere)) : Json(nullptr)},
        {"nearest_miss", p.nearest_miss ? DesignJson(*p.nearest_miss, ambient_C) : Json(nullptr)}};
  }
  Json candidates = Json::array();
  for (const CandidateOutcome& c : p.candidates) {
    candidates.push_back({{"topology", CaseOf(c.rectifier).key},
                          {"filter", CaseOf(c.filter).key},
                          {"passed", c.passed},
                          {"failed", c.failed ? RequirementJson(*c.failed) : Json(nullptr)}});
  }
  o["candidates"] = std::move(candidates);
  o["notes"] = notes;
  return o;
}

// A line per part: the transformer, the diodes, the capacitors, the
// filter's own parts, the NTC and the regulator.
std::string PartsText(const ProposedDesign& d, double ambient_C, char sep) {
  std::string t;
  const auto line = [&t](const std::string& text) {
    t += text;
    t += '\n';
  };
  if (d.order) line(words::TransformerOrderPartLine(*d.order, sep));
  if (d.transformer) line(words::TransformerSummary(*d.transformer, sep));
  line(words::DiodesLine(CaseOf(d.rectifier()).factors.diode_count, d.design.diode, d.diode_surge_A, sep));
  for (const CapacitorChoice& choice : d.capacitors) {
    std::string text = words::CapacitorPositionName(choice.duty.position, d.rectifier());
    text += ": ";
    text += choice.pick ? words::CapacitorSummary(*choice.pick, choice.duty.ripple_Hz, ambient_C, sep)
                        : words::CapacitorNeedText(choice.duty, sep);
    line(text);
  }
  if (d.choke) line(words::ChokeLine(*d.choke, sep));
  const FilterParts& filter = d.check.model.circuit.filter;
  if (filter.kind == Filter::Crc) {
    line(words::FilterResistorLine(filter.filter_ohm, d.design.output_current_mA * 1e-3, sep));
  }
  if (d.switch_on.ntc_cold_ohm && *d.switch_on.ntc_cold_ohm > 0) {
    line(words::NtcLine(*d.switch_on.ntc_cold_ohm, d.switch_on.ntc_energy_J, sep));
  }
  if (d.regulator) line(words::RegulatorPartLine(*d.regulator, sep));
  line(words::LossLine(d.loss_W, sep));
  return t;
}

std::string RequirementsText(const ProposedDesign& d, char sep) {
  const words::RequirementHeadings h = words::RequirementTableHeadings();
  std::string t = "\n";
  t += Padded(h.name, kNameWidth) + Padded(h.value, kValueWidth) + Padded(h.bound, kBoundWidth) + h.verdict;
  t += '\n';
  for (const RequirementCheck& k : d.requirements) {
    const words::RequirementTexts figures = words::RequirementFigures(k, sep);
    t += Padded(words::RequirementName(k), kNameWidth) + Padded(figures.value, kValueWidth) +
         Padded(figures.bound, kBoundWidth) + words::RequirementVerdict(words::RequirementMet(k));
    t += '\n';
  }
  return t;
}

std::string BindingsText(const ProposedDesign& d, char sep) {
  std::string t;
  for (const Binding& b : d.bindings) {
    t += words::BindingLine(b, sep);
    t += '\n';
  }
  return t;
}

std::string ProposalText(const ProposalRequest& r, const Proposal& p, const std::vector<std::string>& notes,
                         char sep) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a
  // literal + std::string chain.
  std::string t;
  const auto line = [&t](const std::string& text) {
    t += text;
    t += '\n';
  };
  line(words::ProposalInputsLine(r, sep));
  line(words::ProposalRegulatorLine(r, sep));
  for (const std::string& note : notes) line(note);
  t += '\n';
  if (p.best) {
    const ProposedDesign& d = *p.best;
    line(words::ProposalTitle(d.rectifier(), d.check.model.circuit.filter, sep));
    t += PartsText(d, r.ambient_C, sep);
    t += RequirementsText(d, sep);
    if (!d.bindings.empty()) {
      t += '\n';
      t += BindingsText(d, sep);
    }
    int number = 1;
    for (const ProposedDesign& a : p.alternatives) {
      t += '\n';
      line(words::AlternativeTitle(number++, a.rectifier(), a.check.model.circuit.filter, sep));
      t += PartsText(a, r.ambient_C, sep);
      t += BindingsText(a, sep);
    }
  } else {
    if (p.failed_everywhere) line(words::NothingPassesText(*p.failed_everywhere));
    if (p.nearest_miss) {
      const ProposedDesign& d = *p.nearest_miss;
      t += '\n';
      line(words::NearestMissTitle(d.rectifier(), d.check.model.circuit.filter, sep));
      t += PartsText(d, r.ambient_C, sep);
      t += RequirementsText(d, sep);
    }
  }
  t += '\n';
  line(words::CandidatesTitle());
  for (const CandidateOutcome& c : p.candidates) line(words::CandidateOutcomeLine(c));
  return t;
}

}  // namespace

Rendered RenderProposal(const Arguments& a, const FieldRecord& fields, const DiodeBase& base) {
  const char sep = fields.decimalSeparator();
  ProposalRequest request;
  request.design = ReadDesignValues(fields);
  request.mains_hz = a.overrides.mains_hz.value_or(kDefaultMainsHz);
  request.tolerances = a.tolerances;
  request.ambient_C = a.ambient_C;
  request.dual_rails = a.overrides.rectifier == Rectifier::Dual;
  std::vector<std::string> notes;
  // The tables first: a broken one or a regulator not in its table is
  // refused before the search's time is spent.
  if (const std::optional<ChosenRegulator> regulator = RegulatorOf(a, request.design.output_voltage_V, sep)) {
    request.regulator = regulator->row;
    request.regulated_V = regulator->regulated_V;
  } else if (a.regulator) {
    notes.push_back(words::NoRegulatorForAutoText(request.design.output_voltage_V, sep));
  }
  const std::optional<DiodeSurgeTable> surges = DiodeSurgeTableFile();
  const CapacitorSetup capacitors = CapacitorSetupOf(a);
  const std::optional<TransformerTableFile> table = TransformerTable(a);
  // The rows the mains and the model can take; the ± rails wire two
  // windings as a centre tap, the other rectifiers as the bridge does.
  const TransformerRows rows =
      table ? RowsToOffer(table->rows, request.dual_rails ? Rectifier::Dual : Rectifier::Bridge) : TransformerRows{};
  request.diodes = &base;
  request.surges = surges ? &*surges : nullptr;
  request.capacitors = &capacitors.catalog;
  request.transformers = table ? &rows.offered : nullptr;
  // A table of one's own: what of it was left out, and why.
  if (a.transformers) {
    for (const SetAsideRow& aside : rows.set_aside) notes.push_back(words::SetAsideText(aside, table->path));
  }

  const Proposal proposal = ProposeDesign(request);
  if (a.json) return {JsonText(ProposalJson(proposal, request.ambient_C, notes)), {}};
  return {ProposalText(request, proposal, notes, sep), {}};
}

}  // namespace dorvantel::cli
