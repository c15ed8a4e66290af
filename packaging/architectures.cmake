# SPDX-License-Identifier: MIT
# Reads tools/architectures.txt, the one table of the architectures daylist
# is built for.
# daylist_architecture(NAME PREFIX): PREFIX_UNAME, PREFIX_DEBIAN,
# PREFIX_TRIPLET, PREFIX_EMULATOR, PREFIX_COMPILER_PACKAGE and
# PREFIX_EMULATOR_PACKAGE for the row whose uname or Debian name is NAME;
# PREFIX_UNAME is empty when no row has it.
# daylist_architectures(VAR): every row's uname name, in the table's order.
# A row is six words apart by blanks or tabs, as tools/install-deps.sh reads
# it; blank rows and comments are passed over, and any other row stops
# configure.
function(daylist_architecture_rows var)
  set(table "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/architectures.txt")
  file(STRINGS "${table}" lines)
  set(rows)
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "[^ \t]+" fields "${line}")
    if(NOT fields OR line MATCHES "^[ \t]*#")
      continue()
    endif()
    list(LENGTH fields count)
    if(NOT count EQUAL 6)
      message(FATAL_ERROR "tools/architectures.txt: not six words: ${line}")
    endif()
    list(JOIN fields " " row)
    list(APPEND rows "${row}")
  endforeach()
  set(${var} "${rows}" PARENT_SCOPE)
endfunction()

function(daylist_architecture name prefix)
  daylist_architecture_rows(rows)
  set(${prefix}_UNAME "" PARENT_SCOPE)
  foreach(row IN LISTS rows)
    string(REGEX MATCHALL "[^ ]+" fields "${row}")
    list(GET fields 0 uname)
    list(GET fields 1 debian)
    if(name STREQUAL uname OR name STREQUAL debian)
      set(index 0)
      foreach(column IN ITEMS UNAME DEBIAN TRIPLET EMULATOR COMPILER_PACKAGE EMULATOR_PACKAGE)
        list(GET fields ${index} value)
        set(${prefix}_${column} ${value} PARENT_SCOPE)
        math(EXPR index "${index} + 1")
      endforeach()
      return()
    endif()
  endforeach()
endfunction()

function(daylist_architectures var)
  daylist_architecture_rows(rows)
  list(TRANSFORM rows REPLACE " .*" "")
  set(${var} "${rows}" PARENT_SCOPE)
endfunction()
