#!/usr/bin/env bash
# Builds the arm64 sysroot that cmake/toolchains/aarch64-linux-gnu.cmake
# compiles and links against: Debian's arm64 packages of every library the
# build needs, with their dependencies, unpacked into one folder.
#
#   scripts/make-sysroot.sh [SYSROOT]     (default /opt/dorvantel/sysroot-arm64)
#
# A sysroot rather than multiarch packages installed beside the amd64 ones:
# those must have exactly the versions of their amd64 twins, so installing
# them upgrades the machine's own C library, systemd, mesa and the rest. Here
# nothing of the host changes; Qt's host tools (moc, uic, rcc) stay the amd64
# qt6-base-dev-tools. Needs the arm64 architecture in dpkg (install-deps.sh
# --cross arm64 adds it). Safe to run again: the folder is rebuilt in full.
set -euo pipefail

sysroot=${1:-/opt/dorvantel/sysroot-arm64}
packages=(
  libc6-dev:arm64 libstdc++-12-dev:arm64
  qt6-base-dev:arm64 libqt6opengl6-dev:arm64 qt6-charts-dev:arm64 qt6-svg-dev:arm64
  libjpeg62-turbo-dev:arm64 libmpfr-dev:arm64 libboost-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64
  libcli11-dev nlohmann-json3-dev
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# With an empty package status apt names the whole dependency closure, as for
# a fresh arm64 machine; the amd64 host tools in it are left out.
: >"$work/status"
apt-get -s -o Dir::State::Status="$work/status" install --no-install-recommends "${packages[@]}" |
  sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*\[\(arm64\|all\)\].*/\1=\2/p' >"$work/closure"
[ -s "$work/closure" ] || { echo "make-sysroot: apt found no arm64 packages (is the arm64 architecture added?)" >&2; exit 1; }

mkdir -p "$work/debs"
chmod 0755 "$work" && chmod 0777 "$work/debs"  # apt downloads as its own user
(cd "$work/debs" && xargs -a "$work/closure" apt-get download -qq)

rm -rf "$sysroot.new"
mkdir -p "$sysroot.new"
for deb in "$work"/debs/*.deb; do
  dpkg-deb -x "$deb" "$sysroot.new"
done
# Absolute symbolic links (libfoo.so -> /lib/aarch64-linux-gnu/libfoo.so.1)
# must point into the sysroot (where it will stand once moved into place).
find "$sysroot.new" -type l -lname '/*' | while read -r link; do
  ln -sfn "$sysroot$(readlink "$link")" "$link"
done
rm -rf "$sysroot"
mv "$sysroot.new" "$sysroot"
echo "make-sysroot: $(wc -l <"$work/closure") packages in $sysroot"
