#!/usr/bin/env bash
# Makes the screenshot that the metainfo shows and the package ships
# (packaging/screenshots/main-window.png) from the real window: the built
# program, started under Xvfb in an empty folder as a Russian user would
# start it, with the shipped catalog found in its data folder.
# Usage: scripts/make-screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
waiter=$PWD/scripts/wait-for-window.sh
program=$(realpath "${1:-build}/dorvantel")
output=$PWD/packaging/screenshots/main-window.png
[ -x "$program" ] || { echo "make-screenshots: no program at $program; build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
locale=C.UTF-8
locale -a 2>/dev/null | grep -qi '^ru_RU\.utf8$' && locale=ru_RU.UTF-8

# shellcheck disable=SC2016
(cd "$work" && LC_ALL=$locale xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  "$0" & pid=$!
  window=$("$2" "^Dorvantel 1\.0$") || { kill $pid; exit 1; }
  sleep 1  # the first paint
  # No date or time chunks: the same window gives the same file.
  import -window "$window" -strip -define png:exclude-chunks=date,time "$1"
  xdotool windowfocus --sync "$window" key ctrl+e
  wait $pid
' "$program" "$work/shot.png" "$waiter")
mv "$work/shot.png" "$output"
identify "$output"
