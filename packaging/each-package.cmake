# SPDX-License-Identifier: MIT
# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE),
# with CPACK_GENERATOR the one being made: what differs from package to
# package, each part below in turn. The install rules see only the
# environment: they learn from it which
# package this is (the zsh folder under /usr differs, install-folders.cmake.in).
# Every package is dated by the release in NEWS.md, not by the clock, so two
# builds of one commit give the same bytes; a SOURCE_DATE_EPOCH the builder
# exports wins.
set(ENV{DAYLIST_CPACK_GENERATOR} "${CPACK_GENERATOR}")
# The binary tarball holds bin/, share/... at its top, to be unpacked into
# a prefix of the user's choice (/usr/local, ~/.local). It is staged through
# DESTDIR, as the .deb and the .rpm are, so that a folder configured
# absolute lands in the package, not in this machine's own folder.
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_INSTALL_PREFIX "/")
endif()
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_DAYLIST_RELEASE_EPOCH}")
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

# Here, before anything is staged, a missing tool is the first and only
# thing cpack reports wrong.
include(${CMAKE_CURRENT_LIST_DIR}/require-tools.cmake)
