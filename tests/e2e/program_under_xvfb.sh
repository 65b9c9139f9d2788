#!/usr/bin/env bash
# The real program on a real X server, driven by keyboard as a user would:
#  1. with the shipped catalog: the window "Dorvantel 1.0" appears, the Up key
#     steps the output voltage, Ctrl+S saves a report through the dialog, and
#     the saved bytes are those of the command line for the same inputs;
#     Ctrl+E ends it with exit code 0; the window hands the window manager its
#     icon at 16 to 128 pixels and the class that its desktop entry names;
#  2. without a catalog anywhere: the error box "Dorvantel" appears, and once it is
#     acknowledged the program ends with exit code 0 without its window.
# Usage: program_under_xvfb.sh DORVANTEL DORVANTEL_REPORT CATALOG
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  # -noreset: the server would otherwise reset when its last client leaves,
  # and the next program, started in that moment, finds no display.
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
program=$(realpath "$1")
report_tool=$(realpath "$2")
catalog=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8  # the decimal separator is then "."

wait_for_window() {  # NAME-REGEX -> window id
  for _ in $(seq 150); do
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window named $1 appeared" >&2
  return 1
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# 1. A working session.
mkdir "$work/run"
cp "$catalog" "$work/run/Diode_Base.diod"
(cd "$work/run" && exec "$program") &
pid=$!
main=$(wait_for_window '^Dorvantel 1\.0$')
icon_sizes=$(xprop -len 1000000 -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icon_sizes" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) " ] ||
  fail "the window's icon has the sizes: $icon_sizes"
entry_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../packaging/dorvantel.desktop")
xprop -id "$main" WM_CLASS | grep -q "\"$entry_class\"\$" || fail "the window's class is not the desktop entry's $entry_class"
xdotool windowfocus --sync "$main"
sleep 0.3
xdotool key Up          # the focus starts in the voltage: 16 -> 17
sleep 0.2
xdotool key ctrl+s
# The dialog takes the focus when it is up; a loaded machine takes longer.
dialog=$main
for _ in $(seq 100); do
  dialog=$(xdotool getwindowfocus)
  [ "$dialog" != "$main" ] && break
  sleep 0.1
done
[ "$dialog" != "$main" ] || fail "Ctrl+S opened no dialog"
sleep 0.3
xdotool type --delay 20 "$work/saved"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/saved.txt" ] && break; sleep 0.1; done
[ -s "$work/saved.txt" ] || fail "no report was saved as saved.txt"
xdotool windowfocus --sync "$main"
xdotool key ctrl+e
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with $status"
(cd "$work/run" && "$report_tool" 17 4000 10 -s .) > "$work/expected.txt"
cmp "$work/saved.txt" "$work/expected.txt" || fail "the saved report differs from the expected one"
echo "saved report matches, exit code 0"

# 2. No catalog, neither in the current folder nor in the data folder (the
#    program's own folder, for a program outside an installed tree): the
#    message, then the end.
mkdir "$work/empty" "$work/bin"
cp "$program" "$work/bin/dorvantel"
(cd "$work/empty" && exec "$work/bin/dorvantel") &
pid=$!
box=$(wait_for_window '^Dorvantel$')
xdotool windowfocus --sync "$box"
xdotool key Return
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "without a catalog the program ended with $status"
echo "missing catalog: message shown, exit code 0"
