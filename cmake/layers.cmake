# SPDX-License-Identifier: MIT
# The program's library, one object library per folder of src/, each
# compiled seeing only the headers it may reach: the folders the README's
# include graph (its Layout section, also read by tests/build/layering.py)
# lets it include from, and theirs in turn, since a header brings its own
# includes along. An include from any other folder does not compile: the
# scan cannot reach the POSIX files or the error trap, the viewer nothing of
# the report. The two main files are compiled the same way, with the POSIX
# and console implementations added.
#
# Each view is a folder of symbolic links, build/layers/NAME/FOLDER/FILE.h,
# one for each header; a header added or removed is picked up when the build
# next runs (the globs are CONFIGURE_DEPENDS).
#
# Sets LOGTALY_LIBRARY_OBJECTS (every object of the library) and defines
# logtaly_layer_view(TARGET ENTRY), which compiles TARGET against the view of
# ENTRY (a folder, or a file with a line of its own such as app/main.cc).

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
file(READ ${CMAKE_SOURCE_DIR}/README.md logtaly_readme)
# The Layout section: from its heading to the next heading.
string(REGEX MATCH "\n#+ +Layout *\n.*" logtaly_layout "${logtaly_readme}")
string(REGEX REPLACE "^\n#+ +Layout *\n" "" logtaly_layout "${logtaly_layout}")
string(FIND "${logtaly_layout}" "\n#" logtaly_next_heading)
if(logtaly_next_heading GREATER -1)
  string(SUBSTRING "${logtaly_layout}" 0 ${logtaly_next_heading} logtaly_layout)
endif()
string(REGEX MATCHALL "\n    [a-z0-9_/]+(\\.[a-z]+)?:( +[a-z0-9_/]+)* *" logtaly_graph_lines
       "\n${logtaly_layout}")
set(LOGTALY_GRAPH_ENTRIES)
foreach(line IN LISTS logtaly_graph_lines)
  string(REGEX MATCH "^\n    ([^:]+):(.*)$" line "${line}")
  set(entry ${CMAKE_MATCH_1})
  string(STRIP "${CMAKE_MATCH_2}" targets)
  string(REGEX REPLACE " +" ";" targets "${targets}")
  string(MAKE_C_IDENTIFIER "${entry}" key)
  set(LOGTALY_GRAPH_${key} ${targets})
  list(APPEND LOGTALY_GRAPH_ENTRIES ${entry})
endforeach()
if(NOT LOGTALY_GRAPH_ENTRIES)
  message(FATAL_ERROR "README.md: no include graph in its Layout section")
endif()

# The folders `entry` reaches through the graph, itself included (a file's
# line adds to its folder's).
function(logtaly_reachable out entry)
  get_filename_component(folder ${entry} DIRECTORY)
  set(todo ${entry})
  if(entry MATCHES "\\.")
    string(MAKE_C_IDENTIFIER "${entry}" key)
    set(todo ${folder} ${LOGTALY_GRAPH_${key}})
  endif()
  set(seen)
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST seen)
      list(APPEND seen ${next})
      string(MAKE_C_IDENTIFIER "${next}" key)
      list(APPEND todo ${LOGTALY_GRAPH_${key}})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(logtaly_layer_view target entry)
  string(MAKE_C_IDENTIFIER "${entry}" key)
  set(view ${CMAKE_BINARY_DIR}/layers/${key})
  logtaly_reachable(folders ${entry})
  set(wanted)
  foreach(folder IN LISTS folders)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    if(folder STREQUAL "base")
      list(APPEND headers ${CMAKE_BINARY_DIR}/generated/base/version.h)
    endif()
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      list(APPEND wanted ${view}/${folder}/${name})
      if(NOT IS_SYMLINK ${view}/${folder}/${name})
        file(MAKE_DIRECTORY ${view}/${folder})
        file(CREATE_LINK ${header} ${view}/${folder}/${name} SYMBOLIC)
      endif()
    endforeach()
  endforeach()
  # A header since removed, or a folder no longer reached, leaves the view.
  file(GLOB_RECURSE present LIST_DIRECTORIES false ${view}/*)
  foreach(link IN LISTS present)
    if(NOT link IN_LIST wanted)
      file(REMOVE ${link})
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# Every source of src/ is in a folder the graph has a line for.
file(GLOB_RECURSE logtaly_all_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
     ${CMAKE_SOURCE_DIR}/src/*.cc ${CMAKE_SOURCE_DIR}/src/*.h)
foreach(source IN LISTS logtaly_all_sources)
  get_filename_component(folder ${source} DIRECTORY)
  if(NOT folder IN_LIST LOGTALY_GRAPH_ENTRIES)
    message(FATAL_ERROR "src/${source}: its folder has no line in the README's include graph")
  endif()
endforeach()

set(LOGTALY_LIBRARY_OBJECTS)
foreach(entry IN LISTS LOGTALY_GRAPH_ENTRIES)
  if(entry MATCHES "\\.")
    continue()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${entry}/*.cc)
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/app/main.cc
       ${CMAKE_SOURCE_DIR}/src/view/view_main.cc)
  if(NOT sources)
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${entry}" key)
  add_library(logtaly_${key} OBJECT ${sources})
  logtaly_layer_view(logtaly_${key} ${entry})
  list(APPEND LOGTALY_LIBRARY_OBJECTS $<TARGET_OBJECTS:logtaly_${key}>)
endforeach()
