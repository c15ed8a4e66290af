# SPDX-License-Identifier: MIT
# Reads tools/architectures.txt as tools/install-deps.sh does: six words a
# row, blank rows and comments passed over; any other row stops CMake.
cmake_policy(VERSION 3.25)
# daylist_architecture(NAME PREFIX): the row whose uname or Debian name is
# NAME, as PREFIX_UNAME (empty where no row has it), PREFIX_DEBIAN,
# PREFIX_TRIPLET, PREFIX_EMULATOR, PREFIX_COMPILER_PACKAGE and
# PREFIX_EMULATOR_PACKAGE; PREFIX_ROWS lists every row's uname name.
function(daylist_architecture name prefix)
  file(STRINGS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/architectures.txt" lines)
  set(${prefix}_UNAME "" PARENT_SCOPE)
  set(rows)
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "[^ \t]+" fields "${line}")
    list(LENGTH fields count)
    if(count EQUAL 0 OR line MATCHES "^[ \t]*#")
      continue()
    elseif(NOT count EQUAL 6)
      message(FATAL_ERROR "tools/architectures.txt: not six words: ${line}")
    endif()
    list(GET fields 0 uname)
    list(GET fields 1 debian)
    list(APPEND rows ${uname})
    if(name STREQUAL uname OR name STREQUAL debian)
      foreach(column IN ITEMS UNAME DEBIAN TRIPLET EMULATOR COMPILER_PACKAGE EMULATOR_PACKAGE)
        list(POP_FRONT fields value)
        set(${prefix}_${column} ${value} PARENT_SCOPE)
      endforeach()
    endif()
  endforeach()
  set(${prefix}_ROWS "${rows}" PARENT_SCOPE)
endfunction()
# daylist_architectures(VAR): every row's uname name, in the table's order.
function(daylist_architectures var)
  daylist_architecture("" table)
  set(${var} "${table_ROWS}" PARENT_SCOPE)
endfunction()
# As a script, cmake -DDAYLIST_TARGET=NAME -P architectures.cmake writes
# NAME's row as uname=, triplet= and emulator= lines, and rows=.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  daylist_architecture("${DAYLIST_TARGET}" row)
  list(JOIN row_ROWS " " rows)
  message(NOTICE "uname=${row_UNAME}\ntriplet=${row_TRIPLET}\nemulator=${row_EMULATOR}\nrows=${rows}")
endif()
