#!/usr/bin/env bash
# Builds the arm64 sysroot that cmake/toolchains/aarch64-linux-gnu.cmake
# compiles and links against: Debian's arm64 packages of every library the
# build needs, with their dependencies, unpacked into one folder.
#
#   scripts/make-sysroot.sh [--if-changed] [SYSROOT]
#                                   (default /opt/dorvantel/sysroot-arm64)
#
# A sysroot rather than multiarch packages installed beside the amd64 ones:
# those must have exactly the versions of their amd64 twins, so installing
# them upgrades the machine's own C library, systemd, mesa and the rest. Here
# nothing of the host changes; Qt's host tools (moc, uic, rcc) stay the amd64
# qt6-base-dev-tools. Needs the arm64 architecture in dpkg (install-deps.sh
# --cross arm64 adds it). Safe to run again: the folder is rebuilt in full.
#
# The sysroot keeps a package database of its own in var/lib/dpkg (status,
# file lists, the shlibs and symbols files) with every path under the
# sysroot, so that dpkg-shlibdeps, pointed at it with DPKG_ADMINDIR, names
# the arm64 .deb's dependencies as on an arm64 machine. The file
# var/lib/dpkg/made-by holds this script's checksum: with --if-changed the
# sysroot is left as it is when this script made it.
set -euo pipefail

if_changed=false
if [ "${1:-}" = --if-changed ]; then
  if_changed=true
  shift
fi
sysroot=${1:-/opt/dorvantel/sysroot-arm64}
packages=(
  libc6-dev:arm64 libstdc++-12-dev:arm64
  qt6-base-dev:arm64 libqt6opengl6-dev:arm64 qt6-charts-dev:arm64 qt6-svg-dev:arm64
  libjpeg62-turbo-dev:arm64 libfontconfig-dev:arm64 libmpfr-dev:arm64 libboost-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64
  libcli11-dev nlohmann-json3-dev
  # the window's faces: run under qemu, the window reads the sysroot's fonts
  fonts-dejavu-core fonts-liberation2 fonts-wine
)
made_by=$(sha256sum <"$0")
if $if_changed && [ "$made_by" = "$(cat "$sysroot/var/lib/dpkg/made-by" 2>/dev/null)" ]; then
  exit 0
fi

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
admin=$sysroot.new/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
echo arm64 >"$admin/arch"
echo 1 >"$admin/info/format"  # file names with the architecture
for deb in "$work"/debs/*.deb; do
  dpkg-deb -x "$deb" "$sysroot.new"
  # The database entry: dpkg names the files of a Multi-Arch: same package
  # with its architecture.
  name=$(dpkg-deb --field "$deb" Package)
  [ "$(dpkg-deb --field "$deb" Multi-Arch)" = same ] && name=$name:$(dpkg-deb --field "$deb" Architecture)
  { dpkg-deb --field "$deb"; echo "Status: install ok installed"; echo; } >>"$admin/status"
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\.||; s|/$||; s|^$|/.|' -e "s|^/|$sysroot/|" >"$admin/info/$name.list"
  rm -rf "$work/control" && dpkg-deb --control "$deb" "$work/control"
  for file in shlibs symbols; do
    if [ -f "$work/control/$file" ]; then cp "$work/control/$file" "$admin/info/$name.$file"; fi
  done
done
# The programs run under qemu read the machine's own font configuration:
# the sysroot's lacks the links in conf.d (hinting, antialiasing, the
# metric aliases) that fontconfig-config's installation makes.
rm -rf "$sysroot.new/etc/fonts"
echo "$made_by" >"$admin/made-by"
# Absolute symbolic links (libfoo.so -> /lib/aarch64-linux-gnu/libfoo.so.1)
# must point into the sysroot (where it will stand once moved into place).
find "$sysroot.new" -type l -lname '/*' | while read -r link; do
  ln -sfn "$sysroot$(readlink "$link")" "$link"
done
rm -rf "$sysroot"
mv "$sysroot.new" "$sysroot"
echo "make-sysroot: $(wc -l <"$work/closure") packages in $sysroot"
