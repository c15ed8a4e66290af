# SPDX-License-Identifier: MIT
# The release's static programs: for each architecture of
# DAYLIST_STATIC_ARCHITECTURES, a fully static build of its own through
# toolchain.cmake, whose tarball daylist-VERSION-ARCH-linux.tar.gz
# (tarball.sh) the static target writes here. One file serves every Linux
# of its architecture. A foreign build makes its unit tests too, for
# qemu-user, so that one build serves the release and the tests.
include(ExternalProject)
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tools.cmake)
if(DAYLIST_STATIC_ARCHITECTURES STREQUAL "all")
  daylist_architectures(DAYLIST_STATIC_ARCHITECTURES)
endif()
set(missing)
set(daylist_static_programs)
foreach(arch IN LISTS DAYLIST_STATIC_ARCHITECTURES)
  daylist_architecture("${arch}" target)
  if(NOT target_UNAME STREQUAL arch)
    message(FATAL_ERROR "DAYLIST_STATIC_ARCHITECTURES: no row of tools/architectures.txt has the uname name ${arch}")
  endif()
  set(emulator ${target_EMULATOR})
  set(unit_tests OFF)
  if(arch STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    set(emulator)
  elseif(BUILD_TESTING AND DAYLIST_STATIC_UNIT_TESTS)
    set(unit_tests ON)
  endif()
  daylist_missing_tools(lacking ${target_TRIPLET}-g++ ${emulator})
  list(APPEND missing ${lacking})
  set(build ${CMAKE_BINARY_DIR}/static/${arch})
  ExternalProject_Add(static-${arch}
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${build}
    PREFIX ${CMAKE_BINARY_DIR}/static/steps
    CMAKE_CACHE_ARGS -DCMAKE_TOOLCHAIN_FILE:FILEPATH=${CMAKE_CURRENT_LIST_DIR}/toolchain.cmake
      -DDAYLIST_TARGET:STRING=${arch} -DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE}
      -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=${CMAKE_COMPILE_WARNING_AS_ERROR}
      -DDAYLIST_FULLY_STATIC:BOOL=ON -DDAYLIST_HARDENING:BOOL=${DAYLIST_HARDENING}
      -DDAYLIST_ZSH_COMPLETION_DIR:STRING=${DAYLIST_ZSH_COMPLETION_DIR}
      -DBUILD_TESTING:BOOL=${unit_tests} -DDAYLIST_REQUIRE_TEST_TOOLS:BOOL=${DAYLIST_REQUIRE_TEST_TOOLS}
    # The sources are this build's own: make runs each time, and does
    # nothing when nothing changed.
    BUILD_ALWAYS ON
    INSTALL_COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tarball.sh ${build}
      ${CMAKE_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-${arch}-linux.tar.gz ${DAYLIST_RELEASE_EPOCH}
    EXCLUDE_FROM_ALL ON
    LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)
  list(APPEND daylist_static_programs ${arch}:${build}/daylist)
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "the static programs need ${missing}: tools/install-deps.sh release installs them")
endif()
list(TRANSFORM DAYLIST_STATIC_ARCHITECTURES PREPEND static- OUTPUT_VARIABLE steps)
add_custom_target(static DEPENDS ${steps})
