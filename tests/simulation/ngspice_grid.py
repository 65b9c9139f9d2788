#!/usr/bin/env python3
"""Every deck the command line writes runs in ngspice without a failed .meas.

For every rectifier and every filter that can follow it, at the corners of the
input range (1, 5 and 100 V x 100 and 10000 mA x 1 and 1000 mV, and two
ordinary designs), the steady state's deck (--netlist) and the switch-on's
(--netlist --switch-on) are run in `ngspice -b`. A deck fails when ngspice
ends with an error, stalls past the timeout or reports a failed measurement;
a design that the program refuses (status 1, with its reason) writes no deck
and is counted apart.

  tests/simulation/ngspice_grid.py build/dorvantel-report            # the full grid, 532 decks
  tests/simulation/ngspice_grid.py --subset build/dorvantel-report   # the decks ctest runs
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

RECTIFIERS = ["bridge", "centre-tap", "half-wave", "dual", "doubler"]
FILTERS = ["c", "crc", "clc", "lc"]
# The doubler's stack cannot feed a choke straight away.
NOT_ALLOWED = {("doubler", "lc")}
DESIGNS = [(v, ma, mv) for v in (1, 5, 100) for ma in (100, 10000) for mv in (1, 1000)] + [(16, 4000, 10),
                                                                                           (12, 1000, 100)]
# The hardest corners for ngspice's stepping (the largest capacitors and
# currents, the smallest supply) and the shipped default.
SUBSET_DESIGNS = [(100, 10000, 1), (1, 100, 1000), (16, 4000, 10)]
TIMEOUT_S = 120


def run_case(program, ngspice, rectifier, filter_kind, design, switch_on, folder):
    volts, milliamps, millivolts = design
    arguments = [program, str(volts), str(milliamps), str(millivolts), "--netlist", "--topology", rectifier,
                 "--filter", filter_kind]
    if switch_on:
        arguments.append("--switch-on")
    name = " ".join(arguments[1:])
    made = subprocess.run(arguments, capture_output=True, text=True, cwd=folder)
    if made.returncode == 1:
        return "refused", name, made.stderr.strip()
    if made.returncode != 0:
        return "failed", name, "the program ended with status %d: %s" % (made.returncode, made.stderr.strip())
    deck = os.path.join(folder, "%s-%s-%d-%d-%d-%d.cir" % (rectifier, filter_kind, volts, milliamps, millivolts,
                                                          switch_on))
    with open(deck, "w", encoding="utf-8") as f:
        f.write(made.stdout)
    try:
        ran = subprocess.run([ngspice, "-b", deck], capture_output=True, text=True, timeout=TIMEOUT_S, cwd=folder)
    except subprocess.TimeoutExpired:
        return "failed", name, "ngspice still running after %d s" % TIMEOUT_S
    output = ran.stdout + ran.stderr
    failed = [line.strip() for line in output.splitlines() if "failed" in line.lower() or "too small" in line.lower()]
    if ran.returncode != 0 or failed:
        return "failed", name, "ngspice status %d: %s" % (ran.returncode, "; ".join(failed[:3]))
    return "ran", name, ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("--subset", action="store_true", help="only the designs that ctest runs")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--ngspice", default="ngspice")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    designs = SUBSET_DESIGNS if args.subset else DESIGNS
    cases = [(r, f, d, s) for r in RECTIFIERS for f in FILTERS if (r, f) not in NOT_ALLOWED for d in designs
             for s in (False, True)]
    counts = {"ran": 0, "refused": 0, "failed": 0}
    with tempfile.TemporaryDirectory() as folder:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(run_case, program, args.ngspice, *case, folder) for case in cases]
            for future in futures:
                outcome, name, detail = future.result()
                counts[outcome] += 1
                if outcome != "ran":
                    print("%s: %s: %s" % (outcome, name, detail))
    print("%d decks: %d ran in ngspice, %d refused by the program, %d failed" %
          (len(cases), counts["ran"], counts["refused"], counts["failed"]))
    return 1 if counts["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
