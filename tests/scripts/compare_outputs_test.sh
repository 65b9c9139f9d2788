#!/usr/bin/env bash
# compare-outputs.sh on stand-in programs: it must agree only where both
# sides write the same bytes, and stop where a side fails, even where both
# fail alike (a missing catalog once made both sides print nothing).
#
#   compare_outputs_test.sh scripts/compare-outputs.sh
set -uo pipefail
compare=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# program NAME BODY: a stand-in for dorvantel-report.
program() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$folder/$1"
  chmod +x "$folder/$1"
}
program echoes 'if [[ " $* " == *" --json "* ]]; then echo "{\"field\": \"$*\", \"values\": {\"n\": 1}}"; else echo "$*"; fi'
program other_values 'if [[ " $* " == *" --json "* ]]; then echo "{\"field\": \"$*\", \"values\": {\"n\": 2}}"; else echo "$*"; fi'
program differs 'if [[ " $* " == *" 4000 10 "* ]]; then echo other; else exec "$(dirname "$0")/echoes" "$@"; fi'
program fails 'exit 1'

# expect STATUS MESSAGE ARGUMENT...: compare-outputs ends with STATUS and,
# when MESSAGE is given, says it on standard error.
expect() {
  local status=$1 message=$2
  shift 2
  "$compare" -s 1000 -c /unused "$@" >/dev/null 2>"$folder/errors"
  local got=$?
  if [ "$got" -ne "$status" ] || { [ -n "$message" ] && ! grep -q "$message" "$folder/errors"; }; then
    echo "FAILED: compare-outputs $* ended with $got, expected $status${message:+ and \"$message\"}:" >&2
    cat "$folder/errors" >&2
    failures=$((failures + 1))
  fi
}

expect 0 "" "$folder/echoes" "$folder/echoes"
expect 1 "the outputs differ" "$folder/echoes" "$folder/other_values"
expect 0 "" -t "$folder/echoes" "$folder/other_values"
expect 1 "the outputs differ for: -s [.,] 1 4000 10" "$folder/echoes" "$folder/differs"
expect 1 "a failed" "$folder/fails" "$folder/echoes"
expect 1 "b failed" "$folder/echoes" "$folder/fails"
expect 1 "a failed" "$folder/fails" "$folder/fails"
expect 1 "a failed" -t "$folder/fails" "$folder/fails"
[ "$failures" -eq 0 ] && echo "compare-outputs: all cases as expected"
exit $((failures > 0))
