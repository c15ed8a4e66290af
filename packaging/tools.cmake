# SPDX-License-Identifier: MIT
# daylist_missing_tools(VAR TOOL...): the TOOLs this machine lacks. A TOOL
# is a command on PATH or an absolute path to a file (a glob);
# tools/install-deps.sh installs their packages (tools/needs.txt).
function(daylist_missing_tools var)
  set(lacking)
  foreach(tool IN LISTS ARGN)
    # A variable of this name in a caller's scope would stop the search.
    unset(daylist_tool_path)
    if(IS_ABSOLUTE "${tool}")
      file(GLOB daylist_tool_path "${tool}")
    else()
      find_program(daylist_tool_path "${tool}" NO_CACHE NO_CMAKE_SYSTEM_PATH NO_CMAKE_INSTALL_PREFIX)
    endif()
    if(NOT daylist_tool_path)
      list(APPEND lacking "${tool}")
    endif()
  endforeach()
  set(${var} "${lacking}" PARENT_SCOPE)
endfunction()
