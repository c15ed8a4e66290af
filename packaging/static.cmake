# SPDX-License-Identifier: MIT
# The release's static programs: for each architecture of
# DAYLIST_STATIC_ARCHITECTURES (as `uname -m` names it), a build of its own
# with Debian's compiler for it, linked fully statically, whose binary
# tarball daylist-VERSION-ARCH-linux.tar.gz the static target copies into
# this build folder beside the other release files. Such a program needs no
# loader and no particular C library, so one file serves every Linux of
# its architecture.

# ARCH:TRIPLET:EMULATOR, for each architecture a release can be made for.
set(daylist_static_targets x86_64:x86_64-linux-gnu:qemu-x86_64 aarch64:aarch64-linux-gnu:qemu-aarch64
    armv7l:arm-linux-gnueabihf:qemu-arm i686:i686-linux-gnu:qemu-i386 s390x:s390x-linux-gnu:qemu-s390x
    ppc64le:powerpc64le-linux-gnu:qemu-ppc64le riscv64:riscv64-linux-gnu:qemu-riscv64)

include(ExternalProject)
include(${CMAKE_CURRENT_LIST_DIR}/tools.cmake)
set(missing)
set(daylist_static_programs)
foreach(arch IN LISTS DAYLIST_STATIC_ARCHITECTURES)
  set(triplet)
  foreach(target IN LISTS daylist_static_targets)
    string(REPLACE ":" ";" target "${target}")
    list(GET target 0 known)
    if(known STREQUAL arch)
      list(GET target 1 triplet)
      list(GET target 2 emulator)
    endif()
  endforeach()
  if(NOT triplet)
    message(FATAL_ERROR "DAYLIST_STATIC_ARCHITECTURES: no static build for ${arch}")
  endif()
  daylist_missing_tools(lacking ${triplet}-g++)
  if(lacking)
    list(APPEND missing ${lacking})
    continue()
  endif()
  set(build ${CMAKE_BINARY_DIR}/static/${arch})
  set(tarball ${PROJECT_NAME}-${PROJECT_VERSION}-${arch}-linux.tar.gz)
  ExternalProject_Add(static-${arch}
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${build}
    PREFIX ${CMAKE_BINARY_DIR}/static/steps
    CMAKE_CACHE_ARGS -DCMAKE_SYSTEM_NAME:STRING=Linux -DCMAKE_SYSTEM_PROCESSOR:STRING=${arch}
      -DCMAKE_CXX_COMPILER:STRING=${triplet}-g++ -DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE}
      -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=${CMAKE_COMPILE_WARNING_AS_ERROR}
      -DDAYLIST_FULLY_STATIC:BOOL=ON -DDAYLIST_HARDENING:BOOL=${DAYLIST_HARDENING}
      -DDAYLIST_MAINTAINER:STRING=${DAYLIST_MAINTAINER} -DDAYLIST_HOMEPAGE:STRING=${DAYLIST_HOMEPAGE}
      -DDAYLIST_ZSH_COMPLETION_DIR:STRING=${DAYLIST_ZSH_COMPLETION_DIR}
    # The sources are this build's own: every build of static runs the
    # sub-build's make, which does nothing when nothing changed.
    BUILD_ALWAYS ON
    INSTALL_COMMAND ${CMAKE_CPACK_COMMAND} -G TGZ -B ${build}/package
    COMMAND ${CMAKE_COMMAND} -E copy ${build}/package/${tarball} ${CMAKE_BINARY_DIR}
    EXCLUDE_FROM_ALL ON
    LOG_CONFIGURE ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)
  list(APPEND daylist_static_programs ${arch}:${build}/daylist:${emulator})
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "the static programs need ${missing}: install them "
                      "(tools/install-deps.sh release installs all)")
endif()
list(TRANSFORM DAYLIST_STATIC_ARCHITECTURES PREPEND static- OUTPUT_VARIABLE steps)
add_custom_target(static DEPENDS ${steps})
