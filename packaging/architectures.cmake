# SPDX-License-Identifier: MIT
# Reads tools/architectures.txt, the one table of the architectures daylist
# is built for.
# daylist_architecture(NAME PREFIX): PREFIX_UNAME, PREFIX_DEBIAN,
# PREFIX_TRIPLET, PREFIX_EMULATOR, PREFIX_COMPILER_PACKAGE and
# PREFIX_EMULATOR_PACKAGE for the row whose uname or Debian name is NAME;
# PREFIX_UNAME is empty when no row has it.
# daylist_architectures(VAR): every row's uname name, in the table's order.
function(daylist_architecture_rows var)
  file(STRINGS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/architectures.txt" rows REGEX "^[^# ]")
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
