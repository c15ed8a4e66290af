# SPDX-License-Identifier: MIT
# Reads tools/architectures.txt as tools/install-deps.sh does: a row is six
# words apart by blanks or tabs, blank rows and comments are passed over,
# and any other row stops configure.
cmake_policy(VERSION 3.25)
# daylist_architecture_rows(VAR): every row, its words apart by one blank.
function(daylist_architecture_rows var)
  file(STRINGS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/architectures.txt" lines)
  set(rows)
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "[^ \t]+" fields "${line}")
    list(LENGTH fields count)
    if(count EQUAL 0 OR line MATCHES "^[ \t]*#")
      continue()
    elseif(NOT count EQUAL 6)
      message(FATAL_ERROR "tools/architectures.txt: not six words: ${line}")
    endif()
    list(JOIN fields " " row)
    list(APPEND rows "${row}")
  endforeach()
  set(${var} "${rows}" PARENT_SCOPE)
endfunction()

# daylist_architecture(NAME PREFIX): PREFIX_UNAME, PREFIX_DEBIAN,
# PREFIX_TRIPLET, PREFIX_EMULATOR, PREFIX_COMPILER_PACKAGE and
# PREFIX_EMULATOR_PACKAGE for the row whose uname or Debian name is NAME;
# PREFIX_UNAME is empty when no row has it.
function(daylist_architecture name prefix)
  daylist_architecture_rows(rows)
  set(${prefix}_UNAME "" PARENT_SCOPE)
  foreach(row IN LISTS rows)
    string(REPLACE " " ";" fields "${row}")
    list(GET fields 0 uname)
    list(GET fields 1 debian)
    if(name STREQUAL uname OR name STREQUAL debian)
      foreach(column IN ITEMS UNAME DEBIAN TRIPLET EMULATOR COMPILER_PACKAGE EMULATOR_PACKAGE)
        list(POP_FRONT fields value)
        set(${prefix}_${column} ${value} PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endforeach()
endfunction()

# daylist_architectures(VAR): every row's uname name, in the table's order.
function(daylist_architectures var)
  daylist_architecture_rows(rows)
  list(TRANSFORM rows REPLACE " .*" "")
  set(${var} "${rows}" PARENT_SCOPE)
endfunction()

# Run as a script, cmake -DDAYLIST_TARGET=NAME -P architectures.cmake
# writes NAME's row as uname=, triplet= and emulator= lines (empty when no
# row names it) and every row's uname name as rows=, for the shell scripts.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  daylist_architecture("${DAYLIST_TARGET}" row)
  daylist_architectures(names)
  list(JOIN names " " names)
  message(NOTICE "uname=${row_UNAME}\ntriplet=${row_TRIPLET}\nemulator=${row_EMULATOR}\nrows=${names}")
endif()
