# SPDX-License-Identifier: MIT
# The Debian package: `cmake --build build --target package` makes
# logtaly_VERSION_ARCH.deb with CPack's DEB generator. It holds what
# `cmake --install` installs (the two programs, stripped, and their manual
# pages) under /usr, and /usr/share/doc/logtaly with the copyright, the
# changelog, the README and the examples. Its dependencies are computed by
# dpkg-shlibdeps (package dpkg-dev).

set(LOGTALY_MAINTAINER "The Logtaly Authors <logtaly@example.org>"
    CACHE STRING "The package's Maintainer field")
set(LOGTALY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/logtaly)

# The changelog in Debian's format, with the project's version, gzipped as
# /usr/share/doc/logtaly/changelog.gz.
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in
               ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
  COMMENT "Compressing the changelog" VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_dependencies(logtaly package_changelog)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright
              ${CMAKE_BINARY_DIR}/packaging/changelog.gz
              ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${LOGTALY_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/examples/LOGTALY.CFG
              ${CMAKE_SOURCE_DIR}/examples/ACTIVITY.LOG
              ${CMAKE_SOURCE_DIR}/examples/crontab
              ${CMAKE_SOURCE_DIR}/examples/systemd/logtaly.service
              ${CMAKE_SOURCE_DIR}/examples/systemd/logtaly.timer
        DESTINATION ${LOGTALY_DOC_DIR}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME logtaly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LOGTALY_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LOGTALY_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bulletin of the day's calls from a BBS ACTIVITY log")
set(CPACK_PACKAGE_DESCRIPTION
    "Logtaly reads the ACTIVITY log of a dial-up bulletin-board system and
writes a bulletin for its callers: a CP437 text file with the BBS's colour
codes, holding a title box, one row per call and a block of statistics, and
on request the same bulletin as a RIPscrip file. It shows its progress on an
80x25 text screen, has a full-screen editor for its CFG file, and comes with
logtaly-view, which shows a bulletin as a caller would see it (on the
terminal, as a web page or as ANSI art).")
# Directories as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
