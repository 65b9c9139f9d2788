#!/usr/bin/env bash
# Builds the .deb from a configured build directory, runs lintian on it and
# checks the installed programs as a user starts them: from another folder,
# the window under Xvfb, both finding the installed catalog and help.
#
# The package is unpacked into a temporary root (dpkg-deb -x) and started
# from there, which changes nothing on this machine. Only in CI (CI=true) is
# it also installed for real, checked the same way and removed again.
#
#   scripts/check-package.sh [BUILD [NATIVE_BUILD]]
#
# A cross build's package (cmake/toolchains) is never installed: its programs
# run under the build's emulator, and its dependencies must name every
# package that the package of NATIVE_BUILD, made before, names.
set -euo pipefail
build=${1:-build}
native_build=${2:-}
cd "$(dirname "$0")/.."
waiter=$PWD/scripts/wait-for-window.sh

(cd "$build" && rm -f dorvantel_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$build"/dorvantel_*.deb)
echo "package: $deb ($(dpkg-deb --field "$deb" Installed-Size) KiB installed)"
dpkg-deb --field "$deb" Depends
architecture=$(dpkg-deb --field "$deb" Architecture)
# The build's emulator (a cross build's; none for a native one).
runner=()
emulator=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -z "$emulator" ] || IFS=';' read -r -a runner <<<"$emulator"

if [ -n "$native_build" ]; then
  # dpkg-shlibdeps leaves out a library whose package it cannot find, silently.
  package_names() { dpkg-deb --field "$1" Depends | tr ',' '\n' | sed 's/(.*//; s/ //g' | sort; }
  missing=$(comm -23 <(package_names "$(ls "$PWD/$native_build"/dorvantel_*.deb)") <(package_names "$deb"))
  [ -z "$missing" ] || { echo "the $architecture package does not depend on: $missing" >&2; exit 1; }
fi

echo "== lintian =="
# Every error and every warning fails; overrides carry their reasons in the package.
lintian --fail-on error,warning --info "$deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/elsewhere" "$work/home"

# check_installed ROOT: the programs under ROOT/usr (ROOT empty: the system).
check_installed() {
  local root=$1 share=$1/usr/share bin=$1/usr/bin
  local program
  for program in "$bin/dorvantel" "$bin/dorvantel-report" "$root"/usr/lib/dorvantel/*.so; do
    case "$architecture:$(file -b "$program")" in
      amd64:*x86-64* | arm64:*"ARM aarch64"*) ;;
      *) echo "not a program for $architecture: $program" >&2; return 1 ;;
    esac
  done
  for f in "$bin/dorvantel" "$bin/dorvantel-report" "$share/dorvantel/Diode_Base.diod" \
           "$share/dorvantel/Help/Help.chm" "$share/dorvantel/Help/en/Help.chm" \
           "$share/dorvantel/translations/dorvantel_en.qm" "$share/applications/dorvantel.desktop" \
           "$share/metainfo/io.github.dorvantel.dorvantel.metainfo.xml" \
           "$share/icons/hicolor/48x48/apps/dorvantel.png" "$share/icons/hicolor/scalable/apps/dorvantel.svg" \
           "$share/man/man1/dorvantel.1.gz" "$share/man/man1/dorvantel-report.1.gz" \
           "$share/man/ru/man1/dorvantel.1.gz" "$share/man/ru/man1/dorvantel-report.1.gz" \
           "$share/doc/dorvantel/copyright" "$share/doc/dorvantel/changelog.Debian.gz"; do
    [ -e "$f" ] || { echo "missing after installation: $f" >&2; return 1; }
  done
  desktop-file-validate "$share/applications/dorvantel.desktop"
  appstreamcli validate --no-net "$share/metainfo/io.github.dorvantel.dorvantel.metainfo.xml" >/dev/null
  ! grep -q '^Path=' "$share/applications/dorvantel.desktop" || { echo "the desktop entry sets Path=" >&2; return 1; }

  "${runner[@]}" "$bin/dorvantel-report" --version
  # Started from a folder without a catalog, the report finds the installed one.
  (cd "$work/elsewhere" && "${runner[@]}" "$bin/dorvantel-report" --check-catalog) | tee "$work/check.txt"
  grep -qF "\"$share/dorvantel/Diode_Base.diod\"" "$work/check.txt" ||
    { echo "dorvantel-report did not read the installed catalog" >&2; return 1; }
  (cd "$work/elsewhere" && "${runner[@]}" "$bin/dorvantel-report" 16 4000 10 >"$work/report.txt")
  [ -s "$work/report.txt" ] || { echo "dorvantel-report 16 4000 10 wrote nothing" >&2; return 1; }
  # In English it finds the installed translation.
  (cd "$work/elsewhere" && "${runner[@]}" "$bin/dorvantel-report" --lang en --check-catalog) | grep -qF "no errors" ||
    { echo "dorvantel-report --lang en did not find the installed translation" >&2; return 1; }

  # The window, started from the home folder as the menu does: it finds the
  # catalog (else a message box, no main window) and F1 hands the installed
  # help to the desktop, here a stand-in xdg-open that notes what it got.
  # Under qemu-user a program cannot start another (qemu refuses the
  # clone(CLONE_VM|CLONE_VFORK) that Qt starts programs with): no F1 there.
  local help_key=F1
  [ ${#runner[@]} -eq 0 ] || help_key=
  mkdir -p "$work/opener"
  printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened.txt"\n' "$work" >"$work/opener/xdg-open"
  chmod +x "$work/opener/xdg-open"
  rm -f "$work/opened.txt"
  # Once in Russian (the C locale) and once in English, each F1 opening the
  # help of its language.
  local language
  for language in ru en; do
    # shellcheck disable=SC2016
    (cd "$work/home" && HOME="$work/home" PATH="$work/opener:$PATH" HELP_KEY=$help_key LC_ALL=C.UTF-8 LANGUAGE= \
      xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
      "$@" & pid=$!
      window=$("$0" "^Dorvantel 1\.0$") || { kill $pid; exit 1; }
      if [ -n "$HELP_KEY" ]; then
        xdotool windowfocus --sync "$window" key "$HELP_KEY"
        sleep 1
      fi
      xdotool windowfocus --sync "$window" key ctrl+e
      wait $pid
    ' "$waiter" "${runner[@]}" "$bin/dorvantel" --lang "$language")
  done
  if [ -n "$help_key" ]; then
    grep -qF "$share/dorvantel/Help/Help.chm" "$work/opened.txt" 2>/dev/null ||
      { echo "F1 did not open the installed help: $(cat "$work/opened.txt" 2>/dev/null)" >&2; return 1; }
    grep -qF "$share/dorvantel/Help/en/Help.chm" "$work/opened.txt" 2>/dev/null ||
      { echo "F1 did not open the installed English help: $(cat "$work/opened.txt" 2>/dev/null)" >&2; return 1; }
    echo "installed program found its catalog and help from another folder"
  else
    echo "installed program found its catalog from another folder (its help is not tried under the emulator)"
  fi
}

echo "== unpacked into a temporary root =="
dpkg-deb -x "$deb" "$work/root"
check_installed "$work/root"

if [ "${CI:-}" = true ] && [ "$architecture" = "$(dpkg --print-architecture)" ]; then
  echo "== installed on this machine (CI) =="
  SUDO=()
  [ "$(id -u)" -eq 0 ] || SUDO=(sudo)
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >/dev/null
  trap 'DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=600 remove -y -qq dorvantel >/dev/null; rm -rf "$work"' EXIT
  check_installed ""
fi
