# SPDX-License-Identifier: MIT
# The build's readers of tools/architectures.txt and tools/needs.txt, and
# the cross toolchain file, read in script mode: no compiler is needed.
#   cmake -DDAYLIST_SOURCE=DIR -P tables.cmake
cmake_minimum_required(VERSION 3.25)
include(${DAYLIST_SOURCE}/packaging/tools.cmake)
# With -DTOOL=NAME: only looks NAME up, as the build does.
if(DEFINED TOOL)
  daylist_missing_tools(lacking ${TOOL})
  return()
endif()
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

# A missing tool is named with its package; a tool that needs.txt does not
# list stops the build even where it is present (sh is on every machine).
daylist_tool_text(text rpmlint)
expect("a missing tool's name" "${text}" "rpmlint (the rpmlint package)")
daylist_tool_text(text qemu-s390x)
expect("an emulator's name" "${text}" "qemu-s390x (the qemu-user package)")
execute_process(COMMAND ${CMAKE_COMMAND} -DDAYLIST_SOURCE=${DAYLIST_SOURCE} -DTOOL=sh
                        -P ${CMAKE_CURRENT_LIST_FILE}
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(status EQUAL 0 OR NOT said MATCHES "tools/needs.txt names no package for sh")
  message("a tool needs.txt does not list passed, being present: ${said}")
  math(EXPR failures "${failures} + 1")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failed")
endif()
message("the tables are read by both names, the toolchain holds its libraries, and tools are listed")
