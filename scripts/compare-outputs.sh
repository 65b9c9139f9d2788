#!/usr/bin/env bash
# Checks that two builds of dorvantel-report write the same bytes: the
# hardware and the software number type, or x86-64 and arm64 (under qemu).
#
#   scripts/compare-outputs.sh [-s STRIDE] [-c CATALOG] [-t] 'COMMAND A' 'COMMAND B'
#
# Each COMMAND is split at blanks ("qemu-aarch64 -L /usr/aarch64-linux-gnu
# build-arm64/dorvantel-report"). Compared, with the shipped catalog unless -c
# names another:
#   - the CSV sweep over every input the window takes: VOLTS 1:100 and
#     MILLIAMPS 100:10000 for each MILLIVOLTS 1..1000 (10^7 rows); with a
#     STRIDE only every STRIDE-th ripple value;
#   - JSON sweeps of VOLTS and MILLIAMPS (every fitting diode list) at a few
#     ripple values;
#   - reports (the window's saved file, with every diode's losses) for every
#     MILLIAMPS at every STRIDE-th VOLTS, alternately with "." and ",".
# With -t only the field texts are compared: the JSON's "values" objects
# (the results as numbers) are left out, for builds that write those
# numbers differently.
# Prints the first difference and exits 1; exits 0 when everything agrees.
set -euo pipefail

stride=1
catalog="$(cd "$(dirname "$0")/.." && pwd)/data/Diode_Base.diod"
texts_only=false
while getopts "s:c:t" option; do
  case $option in
    s) stride=$OPTARG ;;
    c) catalog=$OPTARG ;;
    t) texts_only=true ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -ne 2 ]; then
  echo "usage: $0 [-s STRIDE] [-c CATALOG] [-t] 'COMMAND A' 'COMMAND B'" >&2
  exit 2
fi
read -r -a command_a <<<"$1"
read -r -a command_b <<<"$2"

# A JSON document again, without its "values" objects.
# shellcheck disable=SC2016
strip_values='
import json, sys
document = json.load(sys.stdin)
for element in document if isinstance(document, list) else [document]:
    element.pop("values", None)
json.dump(document, sys.stdout, ensure_ascii=False, indent=2)
'

# run NAME ARGUMENT...: the output of command_a or command_b.
run() {
  local -n command=$1
  shift
  if $texts_only && [[ " $* " == *" --json "* ]]; then
    "${command[@]}" -c "$catalog" "$@" | python3 -c "$strip_values"
  else
    "${command[@]}" -c "$catalog" "$@"
  fi
}

# Each side's output goes to a file of its own, so that a side that fails
# (no catalog, a crash) stops the comparison instead of agreeing with the
# other side's failure.
outputs=$(mktemp -d)
trap 'rm -rf "$outputs"' EXIT
compared=0
same() {
  local side
  for side in command_a command_b; do
    if ! run "$side" "$@" >"$outputs/$side"; then
      echo "compare-outputs: ${side#command_} failed for: $*" >&2
      exit 1
    fi
  done
  if ! cmp -s "$outputs/command_a" "$outputs/command_b"; then
    echo "compare-outputs: the outputs differ for: $*" >&2
    cmp "$outputs/command_a" "$outputs/command_b" >&2 || true
    exit 1
  fi
  compared=$((compared + 1))
}

rows=0
for ((ripple = 1; ripple <= 1000; ripple += stride)); do
  same -s . 1:100 100:10000 "$ripple"
  rows=$((rows + 10000))
done
echo "CSV sweeps: $rows rows identical"

for ripple in 1 10 100 1000; do
  same -s , --json 1:100 100:10000 "$ripple"
done
echo "JSON sweeps: 4 x 10000 objects identical"

reports=0
for ((volts = 1; volts <= 100; volts += stride)); do
  separator=.
  [ $((volts % 2)) -eq 1 ] && separator=,
  for ((milliamps = 100; milliamps <= 10000; milliamps += 100)); do
    same -s "$separator" "$volts" "$milliamps" 10
    reports=$((reports + 1))
  done
done
same -s , --json 16 4000 10
same -s . --pick 2 16 4000 10
echo "reports: $reports identical (and one JSON, one picked report); $compared comparisons in all"
