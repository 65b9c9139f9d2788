#!/usr/bin/env bash
# Rows per second, wall and CPU time and peak memory of a dorvantel-report
# sweep, through GNU time. The whole input space by default (10^7 rows):
#   scripts/measure_sweep.sh build/dorvantel-report [JOBS] [FORMAT] [VOLTS MILLIAMPS MILLIVOLTS]
# FORMAT is csv, values (CSV with the numeric columns) or json. The rows go
# to /dev/null; on a machine that others load, compare the user time too.
set -euo pipefail
program=${1:?usage: $0 PROGRAM [JOBS] [csv|values|json] [VOLTS MILLIAMPS MILLIVOLTS]}
jobs=${2:-$(nproc)}
format=${3:-csv}
shift $(($# < 3 ? $# : 3))
inputs=("${@:-}")
if [[ -z ${inputs[0]} ]]; then inputs=(1:100 100:10000 1:1000); fi

case $format in
  csv) options=() ;;
  values) options=(--values) ;;
  json) options=(--json) ;;
  *) echo "format: csv, values or json" >&2; exit 2 ;;
esac

catalog=$(dirname "$program")/Diode_Base.diod
log=$(mktemp)
trap 'rm -f "$log"' EXIT
/usr/bin/time -v "$program" -c "$catalog" -j "$jobs" "${options[@]}" "${inputs[@]}" >/dev/null 2>"$log"

field() { grep -F "$1" "$log" | sed 's/.*: //'; }
wall=$(field "Elapsed (wall clock)")
user=$(field "User time (seconds)")
system=$(field "System time (seconds)")
rss=$(field "Maximum resident set size (kbytes)")
seconds=$(awk -F: '{ s = 0; for (i = 1; i <= NF; ++i) s = s * 60 + $i; print s }' <<<"$wall")
count=1
steps=(1 100 1)  # volts, milliamps, millivolts
for i in 0 1 2; do
  input=${inputs[$i]}
  from=$((10#${input%%:*}))
  to=$((10#${input##*:}))
  count=$((count * ((to - from) / steps[i] + 1)))
done
echo "inputs:       ${inputs[*]} ($format, $jobs jobs)"
echo "rows:         $count"
echo "wall:         $seconds s"
echo "user:         $user s, system: $system s"
echo "rows/s:       $(awk -v r="$count" -v s="$seconds" 'BEGIN { printf "%.0f", r / s }') (wall), $(awk -v r="$count" -v s="$user" 'BEGIN { printf "%.0f", r / s }') per CPU second"
echo "peak RSS:     $((rss / 1024)) MiB ($rss KB)"
