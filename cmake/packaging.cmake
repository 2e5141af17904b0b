# SPDX-License-Identifier: MIT
# What `cmake --install` installs beside the programs and their manual
# pages, and the Debian package: `cmake --build build --target package`
# makes logtaly_VERSION_ARCH.deb with CPack's DEB generator. It holds what
# `cmake --install` installs (the programs, stripped, their manual pages,
# the documents, the bash and zsh completions and the systemd units) under
# /usr, with Debian's copyright file in place of LICENSE. Its dependencies
# are computed by dpkg-shlibdeps (package dpkg-dev).

set(LOGTALY_MAINTAINER "The Logtaly Authors <logtaly@example.org>"
    CACHE STRING "The package's Maintainer field")

# The documents in share/doc/logtaly, gzipped as Debian has them: the
# changelog in Debian's format (changelog.gz; its newest entry must be this
# version), the README (README.md.gz) and the news of each release
# (NEWS.md as NEWS.gz).
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in
               ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/README.md ${CMAKE_BINARY_DIR}/packaging/README.md COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/NEWS.md ${CMAKE_BINARY_DIR}/packaging/NEWS COPYONLY)
foreach(document changelog README.md NEWS)
  logtaly_gzip(packaging/${document})
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${document}.gz DESTINATION ${LOGTALY_DOC_DIR})
endforeach()
file(STRINGS ${CMAKE_BINARY_DIR}/packaging/changelog LOGTALY_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT LOGTALY_CHANGELOG_TOP MATCHES "^logtaly \\(${PROJECT_VERSION}\\) ")
  message(WARNING "The changelog's newest entry is not version ${PROJECT_VERSION}: "
                  "${LOGTALY_CHANGELOG_TOP}. Add an entry to packaging/debian/changelog.in.")
endif()
install(FILES ${CMAKE_SOURCE_DIR}/examples/LOGTALY.CFG
              ${CMAKE_SOURCE_DIR}/examples/ACTIVITY.LOG
              ${CMAKE_SOURCE_DIR}/examples/crontab
        DESTINATION ${LOGTALY_DOC_DIR}/examples)
# The licence: LICENSE for a source install; the package has Debian's
# copyright file instead, which holds the same licence in the machine-readable
# form (lintian counts a second licence file in the package as superfluous).
# Each is a component of its own, and the package is made of the others and
# "debian" (CPACK_INSTALL_CMAKE_PROJECTS below).
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${LOGTALY_DOC_DIR} COMPONENT source)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${LOGTALY_DOC_DIR}
        COMPONENT debian EXCLUDE_FROM_ALL)

# The shell completions, where bash-completion and zsh look for them:
# share/bash-completion/completions under any prefix; for zsh the folder of
# the distribution's packages under /usr (vendor-completions), and
# site-functions under any other prefix (/usr/local/share/zsh/site-functions
# is on zsh's own path): logtaly_zsh_folder, decided by the install's first
# rule (cmake/install_folders.cmake).
install(FILES ${CMAKE_SOURCE_DIR}/completion/bash/logtaly
              ${CMAKE_SOURCE_DIR}/completion/bash/logtaly-view
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(CODE "
  file(INSTALL DESTINATION
       \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${logtaly_zsh_folder}\"
       TYPE FILE FILES \"${CMAKE_SOURCE_DIR}/completion/zsh/_logtaly\")")

# The systemd units, where systemd finds vendor units (lib/systemd/system
# under the prefix: /usr/lib/systemd/system in the package,
# /usr/local/lib/systemd/system for an install into /usr/local), installed
# disabled: nothing enables them. Their ExecStart= names the program where
# this install puts it (the prefix is known only when it runs, so the units
# are written then, into the build tree, and installed from there).
set(LOGTALY_UNITS logtaly.service logtaly.timer logtaly@.service logtaly@.timer)
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/logtaly\")
  if(NOT program STREQUAL \"/usr/bin/logtaly\")
    string(REPLACE \"%\" \"%%\" program \"\${program}\")
    set(program \"\\\"\${program}\\\"\")
  endif()
  foreach(unit ${LOGTALY_UNITS})
    file(READ \"${CMAKE_SOURCE_DIR}/systemd/\${unit}\" text)
    string(REPLACE \"ExecStart=/usr/bin/logtaly \" \"ExecStart=\${program} \" text \"\${text}\")
    file(WRITE \"${CMAKE_BINARY_DIR}/systemd/\${unit}\" \"\${text}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/lib/systemd/system\" TYPE FILE
         FILES \"${CMAKE_BINARY_DIR}/systemd/\${unit}\")
  endforeach()")

# The date of the package's files: from SOURCE_DATE_EPOCH, or the last
# commit, or the changelog (cmake/package_date.cmake, read by cpack).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/package_date.cmake)
set(CPACK_LOGTALY_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_LOGTALY_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog)
# Every component but the source install's LICENSE, and Debian's copyright.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};logtaly;Unspecified;/"
    "${CMAKE_BINARY_DIR};logtaly;debian;/")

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
