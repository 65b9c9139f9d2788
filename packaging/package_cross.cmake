# Read by cpack for a cross build (CPACK_PROJECT_CONFIG_FILE): dpkg-shlibdeps,
# which CPack starts, looks the libraries up in the sysroot's package
# database and, with the host architecture named, uses the cross objdump.
set(ENV{DPKG_ADMINDIR} ${CPACK_DORVANTEL_DPKG_ADMINDIR})
set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
