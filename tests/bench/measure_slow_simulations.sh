#!/bin/sh
# The slowest simulation runs that a hostile trial found, timed: each line
# gives the CPU seconds (user + system, from /usr/bin/time) and the exit
# status of every program named, so that a build before a change and one
# after it can be set side by side. The goal: each within about one second
# of CPU, or refused (status 1 with a Russian reason).
#
#   tests/bench/measure_slow_simulations.sh build/dorvantel-report [OTHER-PROGRAM ...]
#
# Runs in an empty temporary folder, so that no parts table of the current
# folder is read instead of the shipped ones.
set -eu

if [ $# -eq 0 ]; then
  echo "usage: $0 PROGRAM [PROGRAM ...]" >&2
  exit 2
fi

programs=""
for program in "$@"; do
  programs="$programs $(realpath "$program")"
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

# One command a line: its trial entry, then its arguments.
commands='S1 49 800 3 --simulate --topology doubler --filter clc --winding-ohm 100 --choke-ohm 10000
S1 49 800 3 --simulate --topology doubler --filter clc --choke-ohm 10000
S1 49 800 3 --simulate --topology doubler --filter clc --winding-ohm 99.34 --diode-rs-ohm 0.00105 --diode-n 3.635 --choke-ohm 10000
S1 49 800 3 --netlist --switch-on --topology doubler --filter clc --winding-ohm 100 --choke-ohm 10000
S1 2 200 1 --netlist --switch-on --topology centre-tap --filter crc --secondary-open-v 1000 --winding-ohm 50.8 --capacitance-uf 1000000 --second-capacitance-uf 1
S2 5 10000 1000 --simulate --topology half-wave --filter clc
S2 16 500 500 --simulate --filter clc --mains-hz 10
S2 1 6100 784 --simulate --topology centre-tap --filter clc --capacitance-uf 1.58e+05 --second-capacitance-uf 7.08
S2 12 1000 2 --simulate --topology bridge --filter clc --mains-hz 1000 --second-capacitance-uf 330400 --json
S3 5 3000 5 --simulate --topology half-wave --filter clc --diode-n 3.184 --mains-tolerance 0 --mains-hz 196.2 --capacitance-uf 437600 --choke-mh 5.149 --choke-ohm 9967
C7 16 4000 10 --simulate
H3 100 10000 1 --netlist --switch-on --topology doubler
H3 100 10000 1 --netlist --switch-on --topology doubler --filter crc'

echo "$commands" | while read -r entry arguments; do
  line="$entry"
  for program in $programs; do
    # shellcheck disable=SC2086 # the arguments are words
    if /usr/bin/time -f "%U %S" -o times "$program" $arguments >/dev/null 2>errors; then
      status=0
    else
      status=$?
    fi
    cpu=$(tail -n 1 times | awk '{ printf "%.2f", $1 + $2 }')
    line="$line	${cpu} s, status $status"
  done
  echo "$line	$arguments"
done
