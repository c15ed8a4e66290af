# SPDX-License-Identifier: MIT
# The build's reader of tools/architectures.txt, its lookup of tools, and
# the cross toolchain file, read in script mode: no compiler is needed.
#   cmake -DDAYLIST_SOURCE=DIR -P tables.cmake
cmake_minimum_required(VERSION 3.25)
include(${DAYLIST_SOURCE}/packaging/architectures.cmake)
include(${DAYLIST_SOURCE}/packaging/tools.cmake)
set(failures 0)
macro(expect what got want)
  if(NOT "${got}" STREQUAL "${want}")
    message("${what}: '${got}', not '${want}'")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

# A row is found by its uname name and by Debian's alike.
foreach(name IN ITEMS aarch64 arm64)
  daylist_architecture(${name} row)
  expect("the row of ${name}" "${row_UNAME} ${row_DEBIAN} ${row_TRIPLET}" "aarch64 arm64 aarch64-linux-gnu")
endforeach()
# Every row's packages follow Debian's names: the compiler is g++- and the
# triplet with its underscores as hyphens, the emulator qemu-user's.
daylist_architectures(names)
foreach(name IN LISTS names)
  daylist_architecture(${name} row)
  string(REPLACE "_" "-" want "g++-${row_TRIPLET} qemu-user")
  expect("the packages of ${name}" "${row_COMPILER_PACKAGE} ${row_EMULATOR_PACKAGE}" "${want}")
endforeach()
daylist_architecture(no-such-name row)
expect("the row of no-such-name" "${row_UNAME}" "")

# The toolchain runs the target's programs with its libraries.
set(DAYLIST_TARGET armhf)
include(${DAYLIST_SOURCE}/packaging/toolchain.cmake)
expect("the toolchain for armhf: the emulator" "${CMAKE_CROSSCOMPILING_EMULATOR}" "qemu-arm;-L;/usr/arm-linux-gnueabihf")
expect("the toolchain for armhf: the compiler" "${CMAKE_CXX_COMPILER}" "arm-linux-gnueabihf-g++")

# A lookup names the missing tools alone: commands on PATH and globs.
daylist_missing_tools(lacking sh daylist-no-such-tool /bin/s? /no/such/file*)
expect("the missing tools" "${lacking}" "daylist-no-such-tool;/no/such/file*")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failed")
endif()
message("the tables are read by both names, the toolchain holds its libraries, and a lookup names what is missing")
