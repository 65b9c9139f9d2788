# Cross build for arm64 (aarch64) Debian with Debian's cross compiler
# (g++-aarch64-linux-gnu) against the arm64 sysroot that
# scripts/install-deps.sh --cross arm64 makes (scripts/make-sysroot.sh):
#
#   cmake -S . -B build-arm64 -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
#
# Qt's host tools (moc, uic, rcc) are the amd64 ones of qt6-base-dev-tools.
# The built programs and tests run under qemu-user, which ctest uses on its own
# (CMAKE_CROSSCOMPILING_EMULATOR).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The architecture of the .deb that CPack makes (packaging/).
set(DORVANTEL_DEBIAN_ARCHITECTURE arm64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(DORVANTEL_SYSROOT /opt/dorvantel/sysroot-arm64 CACHE PATH "The arm64 sysroot (scripts/make-sysroot.sh)")
set(CMAKE_SYSROOT ${DORVANTEL_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${DORVANTEL_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's .pc files and prefixes their paths.
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${DORVANTEL_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    "${DORVANTEL_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${DORVANTEL_SYSROOT}/usr/share/pkgconfig")

set(QT_HOST_PATH /usr CACHE PATH "Where Qt's host tools are")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt's host tools' CMake packages")

# Run by qemu, Qt does not find its plugins (the platforms "offscreen" and
# "xcb") in the sysroot on its own: the emulator tells it where they are.
# Kept in the cache, where scripts/check-package.sh reads it.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${DORVANTEL_SYSROOT}
    -E QT_PLUGIN_PATH=${DORVANTEL_SYSROOT}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/qt6/plugins
    CACHE STRING "How the built programs run on this machine")
