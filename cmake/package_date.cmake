# SPDX-License-Identifier: MIT
# Read by cpack before it makes the package (CPACK_PROJECT_CONFIG_FILE): the
# date every file of the .deb carries. CPack's DEB generator takes it from
# SOURCE_DATE_EPOCH; when that is not set, it is set here to the date of the
# last commit of the sources, or (sources without their git history, such as
# a release's tarball) to the date of the changelog's newest entry. So two
# packages of the same sources carry the same dates, whenever and wherever
# they are made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(logtaly_epoch "")
  find_program(LOGTALY_GIT git)
  if(LOGTALY_GIT)
    # Only the sources' own history: not that of a repository they were
    # copied into.
    execute_process(COMMAND "${LOGTALY_GIT}" -C "${CPACK_LOGTALY_SOURCE_DIR}"
                            rev-parse --show-toplevel
      OUTPUT_VARIABLE logtaly_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
      RESULT_VARIABLE logtaly_status)
    if(logtaly_status EQUAL 0)
      file(REAL_PATH "${logtaly_top}" logtaly_top)
      file(REAL_PATH "${CPACK_LOGTALY_SOURCE_DIR}" logtaly_sources)
      if(logtaly_top STREQUAL logtaly_sources)
        execute_process(COMMAND "${LOGTALY_GIT}" -C "${CPACK_LOGTALY_SOURCE_DIR}"
                                log -1 --format=%ct
          OUTPUT_VARIABLE logtaly_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      endif()
    endif()
  endif()
  if(NOT logtaly_epoch MATCHES "^[0-9]+$")
    # The trailer line of the newest entry: " -- NAME <ADDRESS>  DATE".
    file(STRINGS "${CPACK_LOGTALY_CHANGELOG}" logtaly_trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" logtaly_date "${logtaly_trailer}")
    execute_process(COMMAND date -u -d "${logtaly_date}" +%s
      OUTPUT_VARIABLE logtaly_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT logtaly_epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No date for the package: neither the last commit of "
                        "${CPACK_LOGTALY_SOURCE_DIR} nor ${CPACK_LOGTALY_CHANGELOG} "
                        "gives one; set SOURCE_DATE_EPOCH")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${logtaly_epoch}")
endif()
