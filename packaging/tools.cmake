# SPDX-License-Identifier: MIT
# The one way the build and the tests look for a tool (a command on
# PATH that may be run, or an absolute path to a file, a glob) and name a
# missing one with its Debian package.
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)

# daylist_tool_text(VAR TOOL): "TOOL (the PACKAGE package)", its package
# from tools/needs.txt, or for another architecture's compiler or emulator
# from tools/architectures.txt; a tool neither lists stops configure.
function(daylist_tool_text var tool)
  file(STRINGS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/needs.txt" rows REGEX "^[^# ]")
  daylist_architecture_rows(architectures)
  list(TRANSFORM architectures REPLACE "^[^ ]+ [^ ]+ ([^ ]+) ([^ ]+) ([^ ]+) ([^ ]+)$"
       "\\1-g++ \\3 release;\\2 \\4 release")
  foreach(row IN LISTS rows architectures)
    if(row MATCHES "^([^ ]+) +([^ ]+) +[^ ]+$" AND CMAKE_MATCH_1 STREQUAL tool)
      set(${var} "${tool} (the ${CMAKE_MATCH_2} package)" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "tools/needs.txt names no package for ${tool}")
endfunction()

# daylist_missing_tools(VAR TOOL...): VAR lists each missing TOOL as
# daylist_tool_text names it. Every TOOL must be listed, present or not.
function(daylist_missing_tools var)
  set(lacking)
  foreach(tool IN LISTS ARGN)
    daylist_tool_text(text "${tool}")
    # A variable of that name in a caller's scope would stop the search.
    unset(daylist_tool_path)
    if(IS_ABSOLUTE "${tool}")
      file(GLOB daylist_tool_path "${tool}")
    else()
      find_program(daylist_tool_path "${tool}" NO_CACHE NO_CMAKE_SYSTEM_PATH NO_CMAKE_INSTALL_PREFIX)
    endif()
    if(NOT daylist_tool_path)
      list(APPEND lacking "${text}")
    endif()
  endforeach()
  set(${var} "${lacking}" PARENT_SCOPE)
endfunction()
