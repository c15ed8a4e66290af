# SPDX-License-Identifier: MIT
# cpack reads this in place of its own RPM module (each-package.cmake puts
# this folder first on its module path). rpmbuild cannot work in a path
# with a blank, which CMake's module refuses: there the package is made
# through a link to the folder, in TMPDIR, gone before cpack copies it out.
set(daylist_rpm_module "${CMAKE_ROOT}/Modules/Internal/CPack/CPackRPM.cmake")
if(NOT CPACK_TOPLEVEL_DIRECTORY MATCHES " ")
  include("${daylist_rpm_module}")
  return()
endif()
# An empty TMPDIR is no TMPDIR (the link would go to /), as for the shell,
# and a relative one is taken from the folder cpack runs in.
set(daylist_link_base "$ENV{TMPDIR}")
if(NOT daylist_link_base STREQUAL "")
  get_filename_component(daylist_link_base "${daylist_link_base}" ABSOLUTE BASE_DIR "$ENV{PWD}")
endif()
if(daylist_link_base STREQUAL "" OR daylist_link_base MATCHES " ")
  set(daylist_link_base /tmp)
endif()
string(SHA256 daylist_link "${CPACK_TOPLEVEL_DIRECTORY}")
string(SUBSTRING "${daylist_link}" 0 16 daylist_link)
set(daylist_link "${daylist_link_base}/daylist-rpm-${daylist_link}")
set(daylist_folder "${CPACK_TOPLEVEL_DIRECTORY}")
# A failed rpmbuild stops cpack before the link goes: the next run replaces it.
file(REMOVE "${daylist_link}")
file(CREATE_LINK "${daylist_folder}" "${daylist_link}" SYMBOLIC)
set(CPACK_TOPLEVEL_DIRECTORY "${daylist_link}")
include("${daylist_rpm_module}")
set(CPACK_TOPLEVEL_DIRECTORY "${daylist_folder}")
# The packages' paths as cpack copies them, through the folder itself.
string(LENGTH "${daylist_link}" daylist_length)
set(daylist_made)
foreach(daylist_package IN LISTS GEN_CPACK_OUTPUT_FILES)
  string(SUBSTRING "${daylist_package}" ${daylist_length} -1 daylist_package)
  list(APPEND daylist_made "${daylist_folder}${daylist_package}")
endforeach()
set(GEN_CPACK_OUTPUT_FILES "${daylist_made}")
file(REMOVE "${daylist_link}")
