# SPDX-License-Identifier: MIT
# The folders a source install makes, so that its uninstall removes them
# again and nothing else. CMake lists the files it installed in
# install_manifest.txt; beside it, `cmake --install` writes
# install_folders.txt: the folders under the prefix (the prefix itself
# included) that did not exist before this install, or before an earlier one
# into the same prefix whose folders are still there, one a line, deepest
# first, so that
#
#   xargs -d '\n' rm -- < build/install_manifest.txt
#   xargs -d '\n' rmdir --ignore-fail-on-non-empty -- < build/install_folders.txt
#
# leaves the prefix as it was. A folder that was there before the install
# (/usr/local/bin, /usr/local/share/man on Debian, a ~/.local of other
# programs) is never listed, so the uninstall leaves it, empty or not; a
# folder the install made that holds other files by then is kept by rmdir.
# Paths are written as the manifest writes them, without DESTDIR. Only a
# whole install keeps the record: an install of one component (the
# package's, which cpack makes) leaves it alone.
#
# logtaly_install_folders_begin(FOLDER...) must come before every other
# install rule: at install time it notes which folders on the way from the
# prefix's root to each FOLDER (relative to the prefix, as the install
# rules' DESTINATIONs; `\${logtaly_zsh_folder}` stands for the zsh
# completion's, decided here) are missing. logtaly_install_folders_end()
# comes after the last one and writes the record. A folder the install puts
# files in but that is not listed would be left behind by the uninstall: the
# README's commands' test (tests/build/readme_commands.sh) fails then.

function(logtaly_install_folders_begin)
  install(CODE "
    # The zsh completion's folder: the distribution's under /usr,
    # site-functions (on zsh's own path) under any other prefix.
    set(logtaly_zsh_folder site-functions)
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
      set(logtaly_zsh_folder vendor-completions)
    endif()
    set(logtaly_made_folders)
    foreach(folder ${ARGN})
      cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
      string(REGEX REPLACE \"(.)/$\" \"\\\\1\" folder \"\${folder}\")
      while(NOT IS_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
        list(APPEND logtaly_made_folders \"\${folder}\")
        cmake_path(GET folder PARENT_PATH parent)
        if(parent STREQUAL folder)
          break()
        endif()
        set(folder \"\${parent}\")
      endwhile()
    endforeach()")
endfunction()

function(logtaly_install_folders_end)
  install(CODE "
    if(NOT CMAKE_INSTALL_COMPONENT)
      set(record \"${CMAKE_BINARY_DIR}/install_folders.txt\")
      set(root \"\${CMAKE_INSTALL_PREFIX}\")
      cmake_path(NORMAL_PATH root)
      string(REGEX REPLACE \"(.)/$\" \"\\\\1\" root \"\${root}\")
      # The earlier record's folders that are still there, under this prefix
      # or on the way to it.
      if(EXISTS \"\${record}\")
        file(STRINGS \"\${record}\" earlier)
        foreach(folder IN LISTS earlier)
          cmake_path(IS_PREFIX root \"\${folder}\" NORMALIZE under)
          cmake_path(IS_PREFIX folder \"\${root}\" NORMALIZE above)
          if((under OR above) AND IS_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
            list(APPEND logtaly_made_folders \"\${folder}\")
          endif()
        endforeach()
      endif()
      list(REMOVE_DUPLICATES logtaly_made_folders)
      # A folder's path starts with its parent's: sorted backwards, every
      # folder comes before the one that holds it.
      list(SORT logtaly_made_folders ORDER DESCENDING)
      list(JOIN logtaly_made_folders \"\\n\" text)
      if(text)
        string(APPEND text \"\\n\")
      endif()
      file(WRITE \"\${record}\" \"\${text}\")
    endif()")
endfunction()
