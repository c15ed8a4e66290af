# SPDX-License-Identifier: MIT
# Run by cpack before it builds the package: without dpkg-shlibdeps (and the
# file command it relies on) cpack writes a .deb with no Depends at all, so
# packaging stops here instead, naming what to install. The tools are looked
# for on PATH, as dpkg-shlibdeps itself looks for what it runs.
foreach(tool IN ITEMS "dpkg-shlibdeps;dpkg-dev" "file;file")
  list(GET tool 0 command)
  list(GET tool 1 package)
  find_program(daylist_found_${command} ${command} NO_CACHE NO_CMAKE_SYSTEM_PATH
               NO_CMAKE_INSTALL_PREFIX)
  if(NOT daylist_found_${command})
    message(FATAL_ERROR "packaging needs ${command}, which is not on PATH: "
                        "install the ${package} package")
  endif()
endforeach()
