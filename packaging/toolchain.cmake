# SPDX-License-Identifier: MIT
# The toolchain of tools/cross.sh and the release's static programs for the
# row of tools/architectures.txt that DAYLIST_TARGET names (its uname or
# Debian name): Debian's cross compiler, and qemu-user, with the target's
# libraries from /usr/TRIPLET, to run what the build makes.
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
# try_compile's projects read this file again and need the target too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DAYLIST_TARGET)
daylist_architecture("${DAYLIST_TARGET}" target)
if(NOT target_UNAME)
  daylist_architectures(names)
  list(JOIN names ", " names)
  message(FATAL_ERROR "DAYLIST_TARGET: no row of tools/architectures.txt names '${DAYLIST_TARGET}' "
                      "(one of ${names}, or its Debian name)")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${target_UNAME})
set(CMAKE_CXX_COMPILER ${target_TRIPLET}-g++)
# GCC notes on armhf that passing some arguments changed in GCC 7.1: that
# concerns linking with objects built before it, which no build here does.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
set(CMAKE_CROSSCOMPILING_EMULATOR ${target_EMULATOR} -L /usr/${target_TRIPLET})
