#!/usr/bin/env python3
"""Each proposed design holds its requirements in ngspice, and is not oversized.

For each design of a table across the input range, `--propose --json` is run
and the proposal and each of its alternatives rebuilt in ngspice from the
JSON's `model`: the program's own deck (--netlist with the model's figures as
overrides), its diode's .model and its load set from the JSON (the command
line cannot be told the proposal's diode type), run at nominal mains and at
the corners:
  low mains              the EMF x (1 - mains tolerance), every capacitance
                         x (1 - capacitor tolerance), their ESR kept;
  high mains, no load    the EMF x (1 + mains tolerance), the load removed;
  high mains, full load  the EMF x (1 + mains tolerance).
ngspice measures what the requirements bound: the mean output at nominal
mains, the ripple's amplitude (half the swing) and the trough at low mains,
the highest output at the corners (the regulator's input), the highest
voltage across each capacitor and the highest reverse voltage of any diode
in any case, D1's mean current and each capacitor's RMS current at high
mains and full load (per part of its position). Each requirement so measured
must hold within 1 % of its bound; a low-mains figure that breaks it with a
second capacitor is measured again with that capacitor at its nominal value,
to tell the corner's definition from the model. (The regulator's current and
heat, the switch-on's surge and the transformer's VA are not measured here.)
Without a load a capacitor input creeps up to the EMF's peak ever more slowly:
that case's highest voltages are ngspice's after MOST_PERIODS_NO_LOAD
periods, a little below the program's (the peak itself, its safe side).
A model figure beyond what the command line takes (a winding above 10 kOhm,
an ESR above 100 Ohm) is given at the limit and its deck line patched, and
reported as a failure.

Not oversized: the proposal rebuilt with the capacitor its binding names
(the series' next smaller part, or one part fewer; its ESR scaled as the
loss factor's rule scales it, by the capacitance) and with the secondary
1 V lower (rated and open-circuit voltage scaled together, the winding
kept) must each fail a requirement in ngspice beyond its bound, and the
JSON's binding must name the requirement the program found failing.

  tests/simulation/proposal_ngspice_check.py build/dorvantel-report            # the whole table
  tests/simulation/proposal_ngspice_check.py --subset build/dorvantel-report   # what ctest runs
"""
import argparse
import concurrent.futures
import csv
import json
import os
import re
import subprocess
import sys
import tempfile

# (volts, milliamps, millivolts, further arguments): ordinary supplies, both
# ends of the range, with and without a regulator.
DESIGNS = [
    (5, 300, 50, []),
    (12, 1000, 100, []),
    (16, 4000, 10, []),
    (24, 2000, 100, []),
    (48, 500, 200, []),
    (100, 100, 500, []),
    (1, 10000, 1, []),
    (9, 200, 20, []),
    (36, 3000, 300, []),
    (100, 10000, 1000, []),
    (3, 5000, 30, []),
    (5, 300, 50, ["--regulator", "L7805CV"]),
    (12, 1000, 100, ["--regulator", "L7812CV"]),
    (15, 500, 100, ["--regulator", "L7815CV"]),
    (24, 1000, 100, ["--regulator", "L7824CV"]),
]
SUBSET_DESIGNS = [(12, 1000, 100, []), (24, 2000, 100, []), (5, 300, 50, ["--regulator", "L7805CV"])]

MAINS_TOLERANCE = 0.10
CAPACITOR_TOLERANCE = 0.20
# How far ngspice may pass a bound before the requirement counts as broken.
BOUND_SHARE = 0.01
# The capacitors of the filter (the doubler's deck also has a 1 nF one on
# its floating node, which is no part).
SMALLEST_FILTER_F = 1e-7
NGSPICE_TIMEOUT_S = 300
# Periods run before the measured two, doubled while the mean output or a
# capacitor's peak still moves by more than SETTLED_SHARE between the last
# two periods and the two before.
FIRST_PERIODS = 12
MOST_PERIODS = 400
# Without a load a capacitor input creeps up to the EMF's peak ever more
# slowly (the diodes' current falls exponentially with the last millivolts),
# and ngspice's diodes leak Is backwards besides: after this many periods the
# case's highest voltages are ngspice's lower bounds, within a few per cent
# of the peak, and the program's (the EMF's peak, no drop) lie above them. A
# choke does not creep: it rings on each charge while the capacitor fills,
# its input node above the peak, so a choke's deck runs until it settles.
MOST_PERIODS_NO_LOAD = 48
SETTLED_SHARE = 2e-4
STEPS_PER_HALF_PERIOD = 1000

CASES = ("nominal", "low_mains", "high_mains_no_load", "high_mains_full_load")


def number(x):
    return "%.10g" % x


class Deck:
    """The program's deck split into what the check changes and keeps."""

    def __init__(self, text):
        self.lines = []
        self.capacitors = []  # (name, n1, n2, farads)
        self.diodes = []  # (name, anode, cathode)
        for line in text.splitlines():
            low = line.lower()
            if low.startswith((".tran", ".meas", ".end")):
                continue
            fields = line.split()
            if fields and fields[0][0] in "Cc" and not low.startswith(".") and len(fields) >= 4:
                farads = float(fields[3])
                if farads >= SMALLEST_FILTER_F:
                    self.capacitors.append((fields[0], fields[1], fields[2], farads))
            if fields and fields[0][0] in "Dd" and len(fields) >= 4:
                self.diodes.append((fields[0], fields[1], fields[2]))
            self.lines.append(line)
        hz = re.search(r"SIN\(0 \S+ (\S+)\)", text)
        if not hz:
            raise ValueError("the deck has no sine source")
        self.mains_hz = float(hz.group(1))
        self.choke = any(" IC=" in line for line in self.lines)

    @staticmethod
    def position(name):
        """The capacitor's position: 0 the first (the doubler's stack), 1 the second."""
        return 1 if name.upper().startswith("C2") else 0

    def variant(self, model, emf_scale=1.0, capacitance_scale=(1.0, 1.0), esr_scale=1.0, load=True, periods=12):
        """The deck with the model's diode and load, scaled for a case, and the measurements."""
        out = []
        for line in self.lines:
            fields = line.split()
            name = fields[0].upper() if fields else ""
            if line.lower().startswith(".model"):
                line = re.sub(r"D\(.*\)", "D(IS=%s N=%s RS=%s)" % (number(model["diode_saturation_A"]),
                                                                   number(model["diode_emission"]),
                                                                   number(model["diode_series_ohm"])), line)
            elif name.startswith("RLOAD"):
                if not load:
                    continue
                line = "%s %s %s %s" % (fields[0], fields[1], fields[2], number(model["load_ohm"]))
            elif "SIN(" in line:
                line = re.sub(r"SIN\(0 (\S+) ", lambda m: "SIN(0 %s " % number(float(m.group(1)) * emf_scale), line)
            elif name.startswith("RESR"):
                ohm = model["esr_ohm"] if model["esr_ohm"] > LIMIT_OHM["esr_ohm"] else float(fields[3])
                line = "%s %s %s %s" % (fields[0], fields[1], fields[2], number(ohm * esr_scale))
            elif re.match(r"^RW\d?$", name) and model["winding_resistance_ohm"] > LIMIT_OHM["winding_resistance_ohm"]:
                line = "%s %s %s %s" % (fields[0], fields[1], fields[2], number(model["winding_resistance_ohm"]))
            elif any(name == c[0].upper() for c in self.capacitors):
                # In series with a zero-volt source that measures its current.
                farads = float(fields[3]) * capacitance_scale[self.position(name)]
                line = "%s %s x%s %s\nVI%s x%s %s 0" % (fields[0], fields[1], fields[0], number(farads), fields[0],
                                                       fields[0], fields[2])
            out.append(line)
        period = 1 / self.mains_hz
        stop = periods * period
        step = period / (2 * STEPS_PER_HALF_PERIOD)
        uic = " uic" if self.choke else ""
        out.append(".tran %s %s 0 %s%s" % (number(step), number(stop), number(step), uic))
        late = "from=%s to=%s" % (number(stop - 2 * period), number(stop))
        early = "from=%s to=%s" % (number(stop - 4 * period), number(stop - 2 * period))
        meas = [("mean_out", "AVG v(out)", late), ("mean_out_early", "AVG v(out)", early),
                ("max_out", "MAX v(out)", late), ("min_out", "MIN v(out)", late),
                ("diode_mean", "AVG i(VD1)", late)]
        for name, n1, n2, _ in self.capacitors:
            across = "v(%s)" % n1 if n2 == "0" else "par('v(%s)-v(%s)')" % (n1, n2)
            meas += [("cmax_" + name, "MAX " + across, late), ("cmin_" + name, "MIN " + across, late),
                     ("cmax_early_" + name, "MAX " + across, early), ("crms_" + name, "RMS i(VI%s)" % name, late)]
        for name, anode, cathode in self.diodes:
            if anode == "0":
                across = "v(%s)" % cathode
            elif cathode == "0":
                across = "par('-v(%s)')" % anode
            else:
                across = "par('v(%s)-v(%s)')" % (cathode, anode)
            meas.append(("rev_" + name, "MAX " + across, late))
        out += [".meas tran %s %s %s" % (name.lower(), what, window) for name, what, window in meas]
        out.append(".end")
        return "\n".join(out) + "\n"


def run_ngspice(ngspice, deck_text, folder, tag):
    path = os.path.join(folder, tag + ".cir")
    with open(path, "w", encoding="utf-8") as f:
        f.write(deck_text)
    ran = subprocess.run([ngspice, "-b", path], capture_output=True, text=True, timeout=NGSPICE_TIMEOUT_S,
                         cwd=folder)
    measured = {}
    for line in (ran.stdout + ran.stderr).splitlines():
        m = re.match(r"^\s*(\w+)\s*=\s*([-+0-9.eE]+)", line)
        if m:
            measured[m.group(1)] = float(m.group(2))
    if "mean_out" not in measured:
        raise RuntimeError("ngspice measured nothing in %s: %s" % (tag, (ran.stdout + ran.stderr)[-600:]))
    return measured


def settled(m, deck):
    scale = max(abs(m["mean_out"]), 1e-3)
    if abs(m["mean_out"] - m["mean_out_early"]) > SETTLED_SHARE * scale:
        return False
    for name, _, _, _ in deck.capacitors:
        late, early = m["cmax_" + name.lower()], m["cmax_early_" + name.lower()]
        if abs(late - early) > SETTLED_SHARE * max(abs(late), 1e-3):
            return False
    return True


def simulate_case(ngspice, deck, model, case, folder, tag, capacitance=(1.0, 1.0), esr=1.0, emf=1.0):
    """One case in ngspice, run on until it settles."""
    emf_scale = emf * {"nominal": 1, "low_mains": 1 - MAINS_TOLERANCE}.get(case, 1 + MAINS_TOLERANCE)
    if case == "low_mains":
        capacitance = tuple(c * (1 - CAPACITOR_TOLERANCE) for c in capacitance)
    periods = FIRST_PERIODS
    while True:
        text = deck.variant(model, emf_scale, capacitance, esr, case != "high_mains_no_load", periods)
        m = run_ngspice(ngspice, text, folder, "%s-%s-%d" % (tag, case, periods))
        most = MOST_PERIODS_NO_LOAD if case == "high_mains_no_load" and not deck.choke else MOST_PERIODS
        if settled(m, deck) or periods >= most:
            m["periods"] = periods
            m["settled"] = settled(m, deck)
            return m
        periods *= 2


# The figures of the low-mains case alone.
LOW_MAINS_FIGURES = {"ripple": lambda m: (m["max_out"] - m["min_out"]) / 2, "regulator_headroom": lambda m: m["min_out"]}


def figures(deck, cases):
    """ngspice's figure for each requirement key (and capacitor position)."""
    nominal, low, no_load, full = (cases[c] for c in CASES)
    f = {
        "output_voltage": nominal["mean_out"],
        "ripple": (low["max_out"] - low["min_out"]) / 2,
        "regulator_headroom": low["min_out"],
        "regulator_input": max(c["max_out"] for c in (low, no_load, full)),
        "diode_reverse": max(c["rev_" + d[0].lower()] for c in cases.values() for d in deck.diodes),
        "diode_current": full["diode_mean"],
    }
    for position in (0, 1):
        names = [c[0].lower() for c in deck.capacitors if Deck.position(c[0]) == position]
        if not names:
            continue
        f[("capacitor_voltage", position)] = max(max(abs(c["cmax_" + n]), abs(c["cmin_" + n]))
                                                 for c in cases.values() for n in names)
        f[("capacitor_ripple", position)] = max(full["crms_" + n] for n in names)
    return f


def figure_of(f, requirement, p):
    """ngspice's figure in the requirement's terms: a capacitor's ripple current per part of its position."""
    key = requirement["requirement"]
    if key in ("capacitor_voltage", "capacitor_ripple"):
        position = requirement.get("position", 0)
        value = f.get((key, position))
        if key == "capacitor_ripple" and value is not None:
            part = p.get("second_capacitor_part" if position == 1 else "capacitor_part") or {}
            value /= part.get("count") or 1
        return value
    return f.get(key)


def breaks(value, requirement, share):
    """Whether `value` is beyond the requirement's bounds by more than `share` of a bound."""
    low, high = requirement.get("min"), requirement.get("max")
    if low is not None and value < low - share * abs(low):
        return True
    if high is not None and value > high + share * abs(high):
        return True
    return False


# The command line's limits of the overrides whose deck lines the check can
# set itself (supply_model.h, kResistanceOhmLimits): a model beyond them is
# given at the limit and its lines patched (Deck.variant), and said so.
# What the command line takes (--winding-ohm, --esr-ohm).
LIMIT_OHM = {"winding_resistance_ohm": 10000, "esr_ohm": 100}


def overrides(p):
    m = p["model"]
    args = ["--topology", p["topology"], "--filter", p["filter"],
            "--secondary-rated-v", number(m["secondary_rated_rms_V"]),
            "--secondary-open-v", number(m["secondary_open_circuit_rms_V"]),
            "--winding-ohm", number(min(m["winding_resistance_ohm"], LIMIT_OHM["winding_resistance_ohm"])),
            "--capacitance-uf", number(m["capacitance_uF"]), "--esr-ohm", number(min(m["esr_ohm"], LIMIT_OHM["esr_ohm"])),
            "--mains-hz", number(m["mains_hz"])]
    for key, option in (("filter_ohm", "--filter-ohm"), ("second_capacitance_uF", "--second-capacitance-uf"),
                        ("choke_mH", "--choke-mh"), ("choke_ohm", "--choke-ohm")):
        if m.get(key) is not None:
            args += [option, number(m[key])]
    return args


class Report:
    def __init__(self):
        self.lines = []
        self.failures = []
        self.decks = 0

    def fail(self, text):
        self.failures.append(text)
        self.lines.append("FAIL " + text)

    def note(self, text):
        self.lines.append("  " + text)


def check_design(program, ngspice, design, capacitor_table, with_alternatives):
    volts, milliamps, millivolts, further = design
    name = "%d V %d mA %d mV%s" % (volts, milliamps, millivolts, (" " + " ".join(further)) if further else "")
    report = Report()
    report.lines.append(name)
    with tempfile.TemporaryDirectory() as folder:
        inputs = [str(volts), str(milliamps), str(millivolts)]
        ran = subprocess.run([program] + inputs + ["--propose", "--json"] + further, capture_output=True, text=True,
                             cwd=folder)
        if ran.returncode != 0:
            report.fail("%s: --propose ended with status %d: %s" % (name, ran.returncode, ran.stderr.strip()))
            return report
        answer = json.loads(ran.stdout)
        proposal = answer.get("proposal")
        if proposal is None:
            missed = answer.get("no_proposal") or {}
            if not missed.get("requirement") or not missed.get("nearest_miss"):
                report.fail("%s: no proposal, and no requirement or nearest miss named" % name)
            else:
                report.note("no proposal: %s failed every candidate" % missed["requirement"])
            return report
        designs = [("proposal", proposal)]
        if with_alternatives:
            designs += [("alternative %d" % (i + 1), a) for i, a in enumerate(proposal.get("alternatives") or [])]
        for label, p in designs:
            check_proposed(program, ngspice, name, inputs, label, p, folder, report, capacitor_table,
                           label == "proposal")
    return report


def deck_of(program, inputs, p, folder):
    made = subprocess.run([program] + inputs + ["--netlist"] + overrides(p), capture_output=True, text=True,
                          cwd=folder)
    if made.returncode != 0:
        raise RuntimeError("--netlist ended with status %d: %s" % (made.returncode, made.stderr.strip()))
    return Deck(made.stdout)


def all_cases(ngspice, deck, model, folder, tag, report, **scales):
    cases = {case: simulate_case(ngspice, deck, model, case, folder, tag, **scales) for case in CASES}
    report.decks += sum(1 for _ in CASES)
    unsettled = [c for c, m in cases.items() if not m["settled"] and (c != "high_mains_no_load" or deck.choke)]
    if unsettled:
        report.note("%s: not settled after %d periods: %s" % (tag, MOST_PERIODS, ", ".join(unsettled)))
    return cases


def check_proposed(program, ngspice, name, inputs, label, p, folder, report, capacitor_table, oversize):
    what = "%s, %s: %s %s" % (name, label, p["topology"], p["filter"])
    model = p["model"]
    for key in ("winding_resistance_ohm", "esr_ohm"):
        if model[key] > LIMIT_OHM[key]:
            report.fail("%s: the model's %s %.4g is beyond what the command line takes (%d): its deck is "
                        "not rebuilt by --netlist alone (patched here)" % (what, key, model[key], LIMIT_OHM[key]))
    try:
        deck = deck_of(program, inputs, p, folder)
        f = figures(deck, all_cases(ngspice, deck, model, folder, label.replace(" ", "_"), report))
    except (RuntimeError, ValueError, subprocess.TimeoutExpired) as e:
        report.fail("%s: %s" % (what, e))
        return
    checked = 0
    for r in p["requirements"]:
        value = figure_of(f, r, p)
        if value is None:
            continue
        checked += 1
        bound = "[%s, %s]" % (r.get("min"), r.get("max"))
        agreement = "program %.4g, ngspice %.4g, bound %s" % (r["value"], value, bound)
        if breaks(value, r, BOUND_SHARE):
            aside = ""
            if r["requirement"] in LOW_MAINS_FIGURES and any(Deck.position(c[0]) == 1 for c in deck.capacitors):
                low = simulate_case(ngspice, deck, model, "low_mains", folder, "second_nominal",
                                    capacitance=(1.0, 1 / (1 - CAPACITOR_TOLERANCE)))
                report.decks += 1
                aside = "; with the second capacitor at its nominal value (the program's corner) ngspice %.4g" % (
                    LOW_MAINS_FIGURES[r["requirement"]](low))
            report.fail("%s: %s%s breaks its bound in ngspice: %s%s" % (
                what, r["requirement"], positioned(r), agreement, aside))
        elif abs(value - r["value"]) > 0.02 * max(abs(r["value"]), 1e-9):
            # Beyond 2 %: on the program's safe side (ngspice further from
            # the bound that binds), or not.
            safe = (value < r["value"]) if r.get("max") is not None else (value > r["value"])
            report.note("%s: %s%s: the program and ngspice differ by more than 2 %% (%s): %s" % (
                what, r["requirement"], positioned(r), "the program on the safe side" if safe else "NOT on the safe side",
                agreement))
    report.note("%s: %d requirements measured in ngspice" % (what, checked))
    if oversize:
        check_not_oversized(ngspice, deck, what, p, folder, report, capacitor_table)


def positioned(r):
    return " (capacitor %d)" % (r.get("position", 0) + 1) if r["requirement"].startswith("capacitor_") else ""


def smaller_capacitance_uF(smaller, capacitor_table):
    """The capacitance of a binding's smaller capacitor: "PART" or "N x PART"."""
    m = re.match(r"^\s*(\d+)\s*[x×]\s*(.+?)\s*$", smaller)
    count, part = (int(m.group(1)), m.group(2)) if m else (1, smaller.strip())
    if part not in capacitor_table:
        return None
    return count * capacitor_table[part]


def check_not_oversized(ngspice, deck, what, p, folder, report, capacitor_table):
    model = p["model"]
    bindings = p.get("binding") or []
    for binding in bindings:
        part = binding.get("part")
        smaller = binding.get("smaller")
        if not smaller:
            report.note("%s: no smaller %s to try" % (what, part))
            continue
        if part == "capacitor":
            uF = smaller_capacitance_uF(smaller, capacitor_table)
            if uF is None:
                report.fail("%s: the binding's smaller capacitor %r is not in the table" % (what, smaller))
                continue
            # The first position's capacitance as the model has it (for the
            # doubler each capacitor of the stack).
            share = uF / model["capacitance_uF"]
            if share >= 1:
                report.fail("%s: the binding's smaller capacitor %s is %.4g uF, not below the model's %.4g uF" % (
                    what, smaller, uF, model["capacitance_uF"]))
                continue
            scales = {"capacitance": (share, 1.0), "esr": 1 / share}
        elif part == "secondary":
            # "17 V": the rated voltage tried; the open-circuit EMF scaled with it.
            volts = re.match(r"^\s*([0-9.]+)\s*V", smaller)
            lower = float(volts.group(1)) if volts else model["secondary_rated_rms_V"] - 1
            scales = {"emf": lower / model["secondary_rated_rms_V"]}
        else:
            report.note("%s: a binding of an unknown part %r" % (what, part))
            continue
        tag = "smaller_%s" % part
        try:
            f = figures(deck, all_cases(ngspice, deck, model, folder, tag, report, **scales))
        except (RuntimeError, ValueError, subprocess.TimeoutExpired) as e:
            report.fail("%s: smaller %s %s: %s" % (what, part, smaller, e))
            continue
        failing = []
        for r in p["requirements"]:
            bounds = r
            if binding.get("requirement") == r["requirement"] and (binding.get("min") is not None or
                                                                   binding.get("max") is not None):
                bounds = binding  # the smaller part's own rating
            value = figure_of(f, r, p)
            if value is not None and breaks(value, bounds, 0.0):
                failing.append("%s%s (ngspice %.4g, bound [%s, %s])" % (r["requirement"], positioned(r), value,
                                                                       bounds.get("min"), bounds.get("max")))
        named = binding.get("requirement")
        if not named:
            report.fail("%s: smaller %s %s: the binding names no requirement" % (what, part, smaller))
        if not failing:
            report.fail("%s: smaller %s %s fails nothing in ngspice (the program: %s %s)" % (
                what, part, smaller, named, binding.get("value")))
        else:
            agree = any(x.startswith(named or "?") for x in failing)
            report.note("%s: smaller %s %s fails in ngspice: %s; the binding names %s%s" % (
                what, part, smaller, "; ".join(failing), named, "" if agree else " (NOT among them)"))


def read_capacitor_table(path):
    with open(path, encoding="utf-8") as f:
        return {row["part"].strip(): float(row["capacitance_uF"]) for row in csv.DictReader(f)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("--subset", action="store_true", help="only the designs that ctest runs, proposals only")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--ngspice", default="ngspice")
    parser.add_argument("--capacitors", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                             "data", "capacitors.csv"))
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    table = read_capacitor_table(args.capacitors)
    designs = SUBSET_DESIGNS if args.subset else DESIGNS
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        reports = list(pool.map(lambda d: check_design(program, args.ngspice, d, table, not args.subset), designs))
    failures = 0
    decks = 0
    for report in reports:
        print("\n".join(report.lines))
        failures += len(report.failures)
        decks += report.decks
    print("designs %d, decks %d, failures %d" % (len(designs), decks, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
