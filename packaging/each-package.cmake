# SPDX-License-Identifier: MIT
# Read by cpack before each package (CPACK_PROJECT_CONFIG_FILE), with
# CPACK_GENERATOR the one being made. The install rules learn which package
# this is from the environment (the zsh folder under /usr differs). Every
# package is dated by the release in NEWS.md, so two builds of one commit
# give the same bytes; a SOURCE_DATE_EPOCH the builder exports wins.
cmake_policy(VERSION 3.25)
set(ENV{DAYLIST_CPACK_GENERATOR} "${CPACK_GENERATOR}")
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_DAYLIST_RELEASE_EPOCH}")
endif()
# The binary tarball holds bin/, share/... at its top, to be unpacked into a
# prefix of the user's choice; staged through DESTDIR, as the others are, a
# folder configured absolute lands in the package, not on this machine.
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_INSTALL_PREFIX "/")
endif()
# The .rpm is made through a module of our own (its comment says why).
list(PREPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/cpack")

# A package staged under a prefix of its own cannot hold a folder outside
# the prefix the build was configured with: the .rpm would mark its files
# configuration files, the binary tarball unpack them under the prefix.
if(CPACK_GENERATOR MATCHES "^(RPM|TGZ)$" AND CPACK_DAYLIST_OUTSIDE_PREFIX)
  list(JOIN CPACK_DAYLIST_OUTSIDE_PREFIX ", " outside)
  message(FATAL_ERROR "packaging: the ${CPACK_GENERATOR} holds no folder outside the prefix "
                      "${CPACK_DAYLIST_PREFIX}, and ${outside} lies outside it: configure that "
                      "folder relative to the prefix, or choose the prefix that holds it")
endif()

# Without dpkg-shlibdeps (and the file command it relies on) cpack would
# write a .deb with no Depends at all, and without rpmbuild no .rpm: here,
# before anything is staged, each missing tool is named with its package.
include(${CMAKE_CURRENT_LIST_DIR}/tools.cmake)
daylist_package_needs(needs ${CPACK_GENERATOR})
if(needs)
  message(FATAL_ERROR "packaging: ${needs}, not on PATH")
endif()
