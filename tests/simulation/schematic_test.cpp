// The schematic's drawing against the circuit it stands for: the same nets
// as the netlist, every terminal connected, the values the model has.
#include "simulation/schematic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "design_fields.h"
#include "simulation/supply_model.h"
#include "simulation/topologies.h"

namespace dorvantel::simulation {
namespace {

// The nets of a drawing: points joined by wires, all ground marks one net.
class Nets {
 public:
  explicit Nets(const Schematic& s) {
    for (const auto& wire : s.wires) {
      for (std::size_t i = 1; i < wire.size(); ++i) join(wire[i - 1], wire[i]);
    }
    for (Point ground : s.grounds) join(ground, kGround);
  }
  int of(Point p) {
    const Key top = root({p.x, p.y});
    if (!ids_.count(top)) ids_[top] = static_cast<int>(ids_.size());
    return ids_[top];
  }
  int ground() { return of(kGround); }

 private:
  static constexpr Point kGround{-1000, -1000};
  using Key = std::pair<double, double>;
  Key root(Key k) {
    if (!parent_.count(k)) parent_[k] = k;
    while (parent_[k] != k) k = parent_[k];
    return k;
  }
  void join(Point a, Point b) { parent_[root({a.x, a.y})] = root({b.x, b.y}); }
  std::map<Key, Key> parent_;
  std::map<Key, int> ids_;
};

const SchematicPart& Only(const Schematic& s, PartRole role) {
  const SchematicPart* found = nullptr;
  for (const SchematicPart& part : s.parts) {
    if (part.role != role) continue;
    EXPECT_EQ(found, nullptr) << "two parts of one role";
    found = &part;
  }
  if (found == nullptr) throw std::runtime_error("a part is missing");
  return *found;
}

TEST(Schematic, TheBridgeIsWiredAsItsNetlist) {
  const Circuit c = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const Schematic s = SchematicOf(c, "DA1");
  Nets nets(s);
  const SchematicPart& winding = Only(s, PartRole::Secondary);
  const SchematicPart& esr = Only(s, PartRole::Esr);
  const SchematicPart& capacitor = Only(s, PartRole::Capacitor);
  const SchematicPart& load = Only(s, PartRole::Load);
  const int a = nets.of(winding.from), b = nets.of(winding.to), out = nets.of(esr.from), zero = nets.ground();
  EXPECT_EQ(std::set<int>({a, b, out, zero, nets.of(esr.to)}).size(), 5u) << "five nets, none shorted";
  EXPECT_EQ(nets.of(capacitor.from), nets.of(esr.to)) << "the capacitor behind its ESR, + facing it";
  EXPECT_EQ(nets.of(capacitor.to), zero);
  EXPECT_EQ(nets.of(load.from), out);
  EXPECT_EQ(nets.of(load.to), zero);

  // D1 a->out, D2 b->out, D3 0->a, D4 0->b, as the netlist has them.
  std::multiset<std::pair<int, int>> diodes;
  for (const SchematicPart& part : s.parts) {
    if (part.role == PartRole::Diode) diodes.insert({nets.of(part.from), nets.of(part.to)});
    EXPECT_EQ(part.symbol == Symbol::Diode, part.role == PartRole::Diode);
  }
  EXPECT_EQ(diodes, (std::multiset<std::pair<int, int>>{{a, out}, {b, out}, {zero, a}, {zero, b}}));
  EXPECT_EQ(static_cast<int>(diodes.size()), CaseOf(Rectifier::Bridge).factors.diode_count);
}

Circuit WithRectifier(Rectifier rectifier) {
  DesignOverrides overrides;
  overrides.rectifier = rectifier;
  return SupplyFromDesign(testing::Designed(16, 4000, 10), overrides).circuit;
}

std::multiset<std::pair<int, int>> DiodeNets(const Schematic& s, Nets& nets) {
  std::multiset<std::pair<int, int>> diodes;
  for (const SchematicPart& part : s.parts) {
    if (part.role == PartRole::Diode) diodes.insert({nets.of(part.from), nets.of(part.to)});
  }
  return diodes;
}

// The netlist: the winding from ground to a, D1 a->out.
TEST(Schematic, TheHalfWaveIsWiredAsItsNetlist) {
  const Schematic s = SchematicOf(WithRectifier(Rectifier::HalfWave), "DA1");
  Nets nets(s);
  const SchematicPart& winding = Only(s, PartRole::Secondary);
  const int a = nets.of(winding.from), out = nets.of(Only(s, PartRole::Esr).from), zero = nets.ground();
  EXPECT_EQ(nets.of(winding.to), zero);
  EXPECT_EQ(std::set<int>({a, out, zero}).size(), 3u);
  EXPECT_EQ(DiodeNets(s, nets), (std::multiset<std::pair<int, int>>{{a, out}}));
  EXPECT_EQ(nets.of(Only(s, PartRole::Load).from), out);
}

// The netlist: the halves a-tap and tap-b, the tap grounded, D1 a->out,
// D2 b->out.
TEST(Schematic, TheCentreTapIsWiredAsItsNetlist) {
  const Schematic s = SchematicOf(WithRectifier(Rectifier::CentreTap), "DA1");
  Nets nets(s);
  std::vector<const SchematicPart*> halves;
  for (const SchematicPart& part : s.parts) {
    if (part.role == PartRole::Secondary) halves.push_back(&part);
  }
  ASSERT_EQ(halves.size(), 2u);
  const int a = nets.of(halves[0]->from), b = nets.of(halves[1]->to), zero = nets.ground();
  const int out = nets.of(Only(s, PartRole::Esr).from);
  EXPECT_EQ(nets.of(halves[0]->to), zero) << "the tap is ground";
  EXPECT_EQ(nets.of(halves[1]->from), zero);
  EXPECT_EQ(std::set<int>({a, b, out, zero}).size(), 4u);
  EXPECT_EQ(DiodeNets(s, nets), (std::multiset<std::pair<int, int>>{{a, out}, {b, out}}));
  EXPECT_EQ(static_cast<int>(DiodeNets(s, nets).size()), CaseOf(Rectifier::CentreTap).factors.diode_count);
}

// The netlist: the halves a-tap and tap-b, the tap grounded; D1 a->out,
// D2 b->out, D3 outn->a, D4 outn->b; each rail its own ESR, capacitor and
// load, the negative rail's capacitor with its + to ground.
TEST(Schematic, TheDualRailsAreWiredAsTheirNetlist) {
  for (const Filter filter : kFilters) {
    DesignOverrides overrides;
    overrides.rectifier = Rectifier::Dual;
    overrides.filter = filter;
    const Schematic s = SchematicOf(SupplyFromDesign(testing::Designed(16, 4000, 10), overrides).circuit, "DA1");
    Nets nets(s);
    std::vector<const SchematicPart*> halves, esrs, chokes, loads;
    for (const SchematicPart& part : s.parts) {
      if (part.role == PartRole::Secondary) halves.push_back(&part);
      if (part.role == PartRole::Esr) esrs.push_back(&part);
      if (part.role == PartRole::Choke) chokes.push_back(&part);
      if (part.role == PartRole::Load) loads.push_back(&part);
    }
    ASSERT_EQ(halves.size(), 2u);
    ASSERT_EQ(esrs.size(), 2u) << "an ESR on each rail";
    ASSERT_EQ(loads.size(), 2u) << "a load on each rail";
    // Each rail's filter begins at its rectifier's output: with the ESR of
    // its first capacitor, or with the choke of a choke input.
    const std::vector<const SchematicPart*>& first = filter == Filter::ChokeInput ? chokes : esrs;
    ASSERT_EQ(first.size(), 2u) << CaseOf(filter).key;
    const int a = nets.of(halves[0]->from), b = nets.of(halves[1]->to), zero = nets.ground();
    const int out = nets.of(first[0]->from), outn = nets.of(first[1]->from);
    EXPECT_EQ(nets.of(halves[0]->to), zero) << "the tap is ground";
    EXPECT_EQ(nets.of(halves[1]->from), zero);
    EXPECT_EQ(std::set<int>({a, b, out, outn, zero}).size(), 5u) << "five nets, none shorted";
    EXPECT_EQ(DiodeNets(s, nets), (std::multiset<std::pair<int, int>>{{a, out}, {b, out}, {outn, a}, {outn, b}}));
    EXPECT_EQ(static_cast<int>(DiodeNets(s, nets).size()), CaseOf(Rectifier::Dual).factors.diode_count);
    // Each rail's last node carries its load; the capacitor right behind the
    // ESR faces it with + on the positive rail and with - on the negative.
    for (const SchematicPart* load : loads) EXPECT_EQ(nets.of(load->to), zero);
    EXPECT_NE(nets.of(loads[0]->from), nets.of(loads[1]->from));
    int positiveFacing = 0, negativeFacing = 0;
    for (const SchematicPart& part : s.parts) {
      if (part.symbol != Symbol::Capacitor) continue;
      if (nets.of(part.to) == zero) ++positiveFacing;
      if (nets.of(part.from) == zero) ++negativeFacing;
    }
    EXPECT_EQ(positiveFacing, negativeFacing) << CaseOf(filter).key;
    EXPECT_GT(positiveFacing, 0);
  }
}

// The netlist: the winding from m to j; D1 j->out, D2 0->j; the stack from
// out: the upper ESR and capacitor to m, the lower capacitor and ESR to
// ground, each capacitor's + facing out; the load from out to ground.
TEST(Schematic, TheDoublerIsWiredAsItsNetlist) {
  const Schematic s = SchematicOf(WithRectifier(Rectifier::Doubler), "DA1");
  Nets nets(s);
  std::vector<const SchematicPart*> esrs, capacitors;
  for (const SchematicPart& part : s.parts) {
    if (part.role == PartRole::Esr) esrs.push_back(&part);
    if (part.role == PartRole::Capacitor) capacitors.push_back(&part);
  }
  ASSERT_EQ(esrs.size(), 2u);
  ASSERT_EQ(capacitors.size(), 2u);
  const SchematicPart& winding = Only(s, PartRole::Secondary);
  const int j = nets.of(winding.from), m = nets.of(winding.to), zero = nets.ground();
  const int out = nets.of(esrs[0]->from);
  EXPECT_EQ(std::set<int>({j, m, out, zero}).size(), 4u) << "four nets, none shorted";
  EXPECT_EQ(DiodeNets(s, nets), (std::multiset<std::pair<int, int>>{{j, out}, {zero, j}}));
  EXPECT_EQ(nets.of(capacitors[0]->from), nets.of(esrs[0]->to)) << "the upper capacitor behind its ESR, + up";
  EXPECT_EQ(nets.of(capacitors[0]->to), m);
  EXPECT_EQ(nets.of(capacitors[1]->from), m) << "the lower capacitor, + at the midpoint";
  EXPECT_EQ(nets.of(capacitors[1]->to), nets.of(esrs[1]->from));
  EXPECT_EQ(nets.of(esrs[1]->to), zero);
  const SchematicPart& load = Only(s, PartRole::Load);
  EXPECT_EQ(nets.of(load.from), out);
  EXPECT_EQ(nets.of(load.to), zero);
}

// The CRC filter after the doubler: the stack on `rect`, Rf from it to
// `out`, C2 and the load across `out`; nothing loose.
TEST(Schematic, TheDoublerWithTheCrcFilterIsWiredAsItsNetlist) {
  DesignOverrides overrides;
  overrides.rectifier = Rectifier::Doubler;
  overrides.filter = Filter::Crc;
  const Schematic s = SchematicOf(SupplyFromDesign(testing::Designed(16, 4000, 10), overrides).circuit, "DA1");
  Nets nets(s);
  const SchematicPart& rf = Only(s, PartRole::FilterResistor);
  const SchematicPart& load = Only(s, PartRole::Load);
  const int rect = nets.of(rf.from), out = nets.of(rf.to), zero = nets.ground();
  EXPECT_EQ(std::set<int>({rect, out, zero}).size(), 3u);
  std::multiset<std::pair<int, int>> capacitors;
  for (const SchematicPart& part : s.parts) {
    if (part.role == PartRole::Capacitor) capacitors.insert({nets.of(part.from), nets.of(part.to)});
  }
  EXPECT_EQ(capacitors.size(), 3u) << "the stack's two and C2";
  EXPECT_EQ(capacitors.count({out, zero}), 1u) << "C2 across the load";
  EXPECT_EQ(nets.of(load.from), out);
  const SchematicPart& winding = Only(s, PartRole::Secondary);
  EXPECT_EQ(DiodeNets(s, nets), (std::multiset<std::pair<int, int>>{{nets.of(winding.from), rect},
                                                                    {zero, nets.of(winding.from)}}));
}

TEST(Schematic, CaptionsCarryTheModelsValues) {
  const Circuit c = SupplyFromDesign(testing::Designed(16, 4000, 10)).circuit;
  const Schematic s = SchematicOf(c, "КД213А");
  const auto values = [&](PartRole role) { return Only(s, role).values; };
  ASSERT_EQ(values(PartRole::Secondary).size(), 3u);
  EXPECT_EQ(values(PartRole::Secondary)[0].quantity, Quantity::RmsVolts);
  EXPECT_EQ(values(PartRole::Secondary)[0].value, c.source.emf_rms_V);
  EXPECT_EQ(values(PartRole::Secondary)[1].value, c.source.winding_ohm);
  EXPECT_EQ(values(PartRole::Secondary)[2].value, c.source.mains_hz);
  EXPECT_EQ(values(PartRole::Esr)[0].value, c.filter.esr_ohm);
  EXPECT_EQ(values(PartRole::Capacitor)[0].quantity, Quantity::Microfarads);
  EXPECT_DOUBLE_EQ(values(PartRole::Capacitor)[0].value, 2200);
  EXPECT_EQ(values(PartRole::Load)[0].value, 4);
  ASSERT_EQ(s.labels.size(), 1u);
  EXPECT_EQ(s.labels[0].text, "КД213А") << "the diodes' type, named once";
}

// Every terminal, wire end and ground mark meets something; every dot
// stands where three ways meet.
class SchematicOfEachRectifier : public ::testing::TestWithParam<Rectifier> {};

TEST_P(SchematicOfEachRectifier, NothingHangsLoose) {
  const Schematic s = SchematicOf(WithRectifier(GetParam()), "DA1");
  std::map<std::pair<double, double>, int> ends;
  const auto end = [&](Point p) { ++ends[{p.x, p.y}]; };
  for (const SchematicPart& part : s.parts) {
    end(part.from);
    end(part.to);
  }
  for (const auto& wire : s.wires) {
    end(wire.front());
    end(wire.back());
    for (std::size_t i = 1; i + 1 < wire.size(); ++i) ends[{wire[i].x, wire[i].y}] += 2;
  }
  for (Point ground : s.grounds) end(ground);
  for (const auto& [point, count] : ends) EXPECT_GE(count, 2) << "loose at " << point.first << ", " << point.second;
  for (Point dot : s.junctions) EXPECT_GE((ends[{dot.x, dot.y}]), 3) << "a dot at " << dot.x << ", " << dot.y;
  for (const auto& [point, count] : ends) {
    EXPECT_LE(point.first, s.width);
    EXPECT_LE(point.second, s.height);
  }
}

// The diodes' type stands clear of every diode: the symbol reaches about a
// quarter unit (8 of the window's 34 pixels) each side of its axis, and a
// label standing above a point ends at that point.
TEST_P(SchematicOfEachRectifier, TheDiodeTypeStandsClearOfTheDiodes) {
  const Schematic s = SchematicOf(WithRectifier(GetParam()), "DA1");
  for (const SchematicLabel& label : s.labels) {
    if (label.side != Side::Above) continue;
    for (const SchematicPart& part : s.parts) {
      if (part.symbol != Symbol::Diode || part.from.y != part.to.y) continue;
      const bool overColumn = label.at.x > std::min(part.from.x, part.to.x) && label.at.x < std::max(part.from.x, part.to.x);
      const bool onSymbol = label.at.y > part.from.y - 0.3 && label.at.y < part.from.y + 1;
      EXPECT_FALSE(overColumn && onSymbol) << "the label at " << label.at.x << ", " << label.at.y
                                           << " covers the diode at y " << part.from.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rectifiers, SchematicOfEachRectifier, ::testing::ValuesIn(kRectifiers),
                         [](const auto& info) {
                           std::string name = CaseOf(info.param).key;
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace
}  // namespace dorvantel::simulation
