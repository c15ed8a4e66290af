# SPDX-License-Identifier: MIT
# Read by cpack (packaging/each-package.cmake) before it stages the package of
# each generator: the tools that package's dependencies are found with
# (tools.cmake). Without dpkg-shlibdeps (and the file command it relies on)
# cpack writes a .deb with no Depends at all, and without rpmbuild no .rpm;
# packaging stops here instead, naming each missing tool with its package.
# Configure names the missing tools of every generator of CPACK_GENERATOR
# beforehand (CMakeLists.txt).
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/tools.cmake)
daylist_package_needs(needs ${CPACK_GENERATOR})
if(needs)
  message(FATAL_ERROR "packaging: ${needs}, not on PATH")
endif()
