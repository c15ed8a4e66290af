# SPDX-License-Identifier: MIT
# The cross toolchain for the row of tools/architectures.txt that
# DAYLIST_TARGET names: Debian's cross compiler, and qemu-user with the
# target's libraries from /usr/TRIPLET to run what the build makes.
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
# try_compile's projects read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DAYLIST_TARGET)
daylist_architecture("${DAYLIST_TARGET}" target)
if(NOT target_UNAME)
  list(JOIN target_ROWS ", " names)
  message(FATAL_ERROR "DAYLIST_TARGET: no row of tools/architectures.txt names '${DAYLIST_TARGET}' "
                      "(one of ${names}, or its Debian name)")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${target_UNAME})
set(CMAKE_CXX_COMPILER ${target_TRIPLET}-g++)
# armhf's note on GCC 7.1's argument passing concerns older objects.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
set(CMAKE_CROSSCOMPILING_EMULATOR ${target_EMULATOR} -L /usr/${target_TRIPLET})
