# SPDX-License-Identifier: MIT
# Read by cpack (packaging/generator.cmake) before it starts each package:
# the tools that package's dependencies are found with (tools.cmake).
# Without dpkg-shlibdeps (and the file command it relies on) cpack writes a
# .deb with no Depends at all, and without rpmbuild no .rpm; packaging stops
# here instead, naming every missing tool and its package in one message.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/tools.cmake)
set(missing)
foreach(need IN LISTS daylist_package_tools_${CPACK_GENERATOR})
  daylist_split_tool(tool package "${need}")
  daylist_find_tool(present ${tool})
  if(NOT present)
    daylist_tool_text(text ${tool} ${package})
    list(APPEND missing "${text}")
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "packaging the ${CPACK_GENERATOR} needs ${missing}, not on PATH")
endif()
