#!/usr/bin/env bash
# Installs the Debian packages that Dorvantel needs, by group:
#   --run    building the programs and running them (scripts/run.sh)
#   --test   the tests, the package and its checks, the screenshots (scripts/test.sh)
#   --cross arm64   also the cross compiler, qemu-user and the arm64 sysroot
#                   (scripts/make-sysroot.sh) for cmake/toolchains/aarch64-linux-gnu.cmake
# Without --run or --test, both. Not installed here, a maintainer's tool for a
# step no build runs: poppler-utils, whose pdftotext and pdftoppm read the
# makers' catalogue pages for scripts/extract_capacitors.py. Works as root or through sudo; safe to run
# again: packages already installed are left alone.
set -euo pipefail

# Building: compiler, build tools, the libraries (Boost for the simulation,
# Qt Charts and Svg for its window) and the tools that make the help and the
# manual pages; lupdate, which keeps the texts' file for translators
# (translations/). Running: the window's faces, Qt's Russian texts, the help
# viewer that F1 starts.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libqt6opengl6-dev
  libjpeg62-turbo-dev libfontconfig-dev
  libcli11-dev nlohmann-json3-dev libmpfr-dev
  fp-utils scdoc
  libboost-dev qt6-charts-dev qt6-svg-dev
  fonts-dejavu-core fonts-liberation2 fonts-wine
  qt6-translations-l10n xchm xdg-utils
)
# Testing: the test and benchmark libraries, the locales the tests read
# numbers in, an X server and its tools for the window's tests and the
# screenshots, the help's reader, ngspice that the simulation is checked
# against, the validators of the desktop files, the .deb's tools and lintian.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  locales
  xvfb xauth x11-utils xdotool imagemagick python3-xlib
  libchm-bin ngspice
  desktop-file-utils appstream dpkg-dev lintian
)

groups=()
cross=""
while [ $# -gt 0 ]; do
  case "$1" in
    --run) groups+=(run) ;;
    --test) groups+=(test) ;;
    --cross)
      cross=${2:-}
      if [ "$cross" != arm64 ]; then
        echo "install-deps: --cross takes arm64" >&2
        exit 2
      fi
      shift
      ;;
    *)
      echo "install-deps: unknown argument \"$1\"; use --run, --test, --cross arm64 or nothing" >&2
      exit 2
      ;;
  esac
  shift
done
[ ${#groups[@]} -gt 0 ] || groups=(run test)

packages=()
for group in "${groups[@]}"; do
  case "$group" in
    run) packages+=("${run_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
  esac
done
if [ "$cross" = arm64 ]; then
  packages+=(g++-aarch64-linux-gnu qemu-user)
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: run as root or install sudo" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # Another package run (an update, a second build) may hold dpkg's lock: wait for it.
  apt_options=(-o DPkg::Lock::Timeout=600)
  "${SUDO[@]}" apt-get "${apt_options[@]}" update -qq
  "${SUDO[@]}" apt-get "${apt_options[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests read numbers in a Russian and an English locale.
if [[ " ${groups[*]} " == *" test "* ]] && ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf8$'; then
  "${SUDO[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/; s/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${SUDO[@]}" locale-gen >/dev/null
fi

# The arm64 libraries come from Debian's arm64 archive into a sysroot of their
# own, so that the machine's amd64 packages stay as they are.
if [ "$cross" = arm64 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${SUDO[@]}" dpkg --add-architecture arm64
    "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  fi
  "${SUDO[@]}" bash "$(dirname "$0")/make-sysroot.sh" --if-changed /opt/dorvantel/sysroot-arm64
fi
