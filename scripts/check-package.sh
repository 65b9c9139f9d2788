#!/usr/bin/env bash
# Builds the .deb from a configured build directory, installs it on this
# machine, starts the installed program once under Xvfb the way its desktop
# entry does, and removes the package again.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."

SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)

(cd "$build" && rm -f dorvantel_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/dorvantel_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Depends
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq "./$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get remove -y -qq dorvantel >/dev/null' EXIT

for f in /usr/bin/dorvantel /usr/bin/dorvantel-report /usr/share/dorvantel/Diode_Base.diod \
         /usr/share/dorvantel/Help/Help.chm /usr/share/applications/dorvantel.desktop \
         /usr/share/metainfo/io.github.dorvantel.dorvantel.metainfo.xml \
         /usr/share/icons/hicolor/48x48/apps/dorvantel.png /usr/share/icons/hicolor/scalable/apps/dorvantel.svg; do
  [ -e "$f" ] || { echo "missing after installation: $f" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/dorvantel.desktop

# The desktop entry's working directory holds the catalog and the help.
workdir=$(sed -n 's/^Path=//p' /usr/share/applications/dorvantel.desktop)
[ "$workdir" = /usr/share/dorvantel ] || { echo "unexpected Path= $workdir" >&2; exit 1; }
(cd "$workdir" && dorvantel-report --check-catalog)

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  cd "$0"
  dorvantel & pid=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^Dorvantel 1\.0$" >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool search --onlyvisible --name "^Dorvantel 1\.0$" >/dev/null || { echo "no window" >&2; kill $pid; exit 1; }
  window=$(xdotool search --onlyvisible --name "^Dorvantel 1\.0$" | head -1)
  xdotool windowfocus --sync "$window" key ctrl+e
  wait $pid
' "$workdir"
echo "installed program started and ended normally"
