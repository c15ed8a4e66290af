# SPDX-License-Identifier: MIT
# Read by cpack (packaging/generator.cmake) before it starts each package:
# the tools that package's dependencies are found with. Without
# dpkg-shlibdeps (and the file command it relies on) cpack writes a .deb
# with no Depends at all, and without rpmbuild no .rpm; packaging stops here
# instead, naming every missing tool and its package in one message. The tools are looked for on PATH, as
# cpack and dpkg-shlibdeps look for what they run, and only a file that may
# be run counts.
cmake_policy(VERSION 3.25)
set(tools)
if(CPACK_GENERATOR STREQUAL "DEB")
  set(tools "dpkg-shlibdeps:dpkg-dev" "file:file")
elseif(CPACK_GENERATOR STREQUAL "RPM")
  set(tools "rpmbuild:rpm")
endif()
set(missing)
foreach(tool IN LISTS tools)
  string(REPLACE ":" ";" tool "${tool}")
  list(GET tool 0 command)
  list(GET tool 1 package)
  find_program(daylist_found_${command} ${command} NO_CACHE NO_CMAKE_SYSTEM_PATH
               NO_CMAKE_INSTALL_PREFIX)
  if(NOT daylist_found_${command})
    list(APPEND missing "${command} (the ${package} package)")
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "packaging the ${CPACK_GENERATOR} needs ${missing}, not on PATH")
endif()
