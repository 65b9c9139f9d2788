#!/bin/sh
# The search for a design that passes, timed over a grid across the input
# range (VOLTS 1..100, MILLIAMPS 100..10000, MILLIVOLTS 1..1000): one line per
# design with its CPU seconds (user + system, from /usr/bin/time) and exit
# status, then the median and the largest CPU seconds. The goal: at most 3 s
# anywhere on the range (1 s on the benchmark's designs, proposal_bench.cpp).
#
#   tests/bench/measure_propose.sh build/dorvantel-report [ARGUMENT ...]
#
# The arguments after the program go to every run ("--regulator auto", say).
# Runs one design at a time, so that the figures are not those of a machine
# shared with itself, in an empty temporary folder, so that no parts table of
# the current folder is read instead of the shipped ones.
set -eu

if [ $# -eq 0 ]; then
  echo "usage: $0 PROGRAM [ARGUMENT ...]" >&2
  exit 2
fi

program=$(realpath "$1")
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

VOLTS=${VOLTS:-"1 3 5 9 12 16 24 36 48 72 100"}
MILLIAMPS=${MILLIAMPS:-"100 300 1000 3000 10000"}
MILLIVOLTS=${MILLIVOLTS:-"1 10 100 1000"}

: >cpu_seconds
for volts in $VOLTS; do
  for milliamps in $MILLIAMPS; do
    for millivolts in $MILLIVOLTS; do
      if /usr/bin/time -f "%U %S" -o times "$program" "$volts" "$milliamps" "$millivolts" --propose --json "$@" \
        >proposal.json 2>errors; then
        status=0
      else
        status=$?
      fi
      cpu=$(tail -n 1 times | awk '{ printf "%.2f", $1 + $2 }')
      echo "$cpu" >>cpu_seconds
      if grep -q '"proposal": *null' proposal.json; then found="none passes"; else found="proposal"; fi
      [ "$status" -eq 0 ] || found=$(head -n 1 errors)
      printf '%s V %s mA %s mV\t%s s\tstatus %s\t%s\n' "$volts" "$milliamps" "$millivolts" "$cpu" "$status" "$found"
    done
  done
done

sort -n cpu_seconds | awk '
  { cpu[NR] = $1 }
  END {
    median = NR % 2 ? cpu[(NR + 1) / 2] : (cpu[NR / 2] + cpu[NR / 2 + 1]) / 2
    printf "designs %d, CPU seconds: median %.2f, largest %.2f\n", NR, median, cpu[NR]
  }'
