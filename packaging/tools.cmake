# SPDX-License-Identifier: MIT
# The one way the build, the tests and cpack look for a tool: a command on
# PATH that may be run, as the tests and the package tools run it, named
# with its Debian package as TOOL:PACKAGE. Included by tests/CMakeLists.txt
# at configure time and by require-tools.cmake under cpack.

# The tools each package's dependencies are found with.
set(daylist_package_tools_DEB "dpkg-shlibdeps:dpkg-dev" "file:file")
set(daylist_package_tools_RPM "rpmbuild:rpm")

# daylist_find_tool(VAR TOOL): VAR is true when TOOL, a command on PATH or
# an absolute path to a file, is there.
function(daylist_find_tool var tool)
  # A variable of that name in a caller's scope would stop the search.
  unset(daylist_tool_path)
  if(IS_ABSOLUTE "${tool}")
    file(GLOB daylist_tool_path "${tool}")
  else()
    find_program(daylist_tool_path "${tool}" NO_CACHE NO_CMAKE_SYSTEM_PATH NO_CMAKE_INSTALL_PREFIX)
  endif()
  if(daylist_tool_path)
    set(${var} TRUE PARENT_SCOPE)
  else()
    set(${var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# daylist_tool_text(VAR TOOL PACKAGE): how a missing tool is named to the user.
function(daylist_tool_text var tool package)
  set(${var} "${tool} (the ${package} package)" PARENT_SCOPE)
endfunction()

# daylist_split_tool(TOOL_VAR PACKAGE_VAR NEED): NEED, as TOOL:PACKAGE, in two.
macro(daylist_split_tool tool_var package_var need)
  string(REPLACE ":" ";" daylist_need_parts "${need}")
  list(GET daylist_need_parts 0 ${tool_var})
  list(GET daylist_need_parts 1 ${package_var})
endmacro()
