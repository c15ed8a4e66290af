# SPDX-License-Identifier: MIT
# Reads tools/architectures.txt, the one table of the architectures daylist
# is built for.
# daylist_architecture(NAME PREFIX): PREFIX_UNAME, PREFIX_DEBIAN,
# PREFIX_TRIPLET and PREFIX_EMULATOR for the row whose uname or Debian name
# is NAME; PREFIX_UNAME is empty when no row has it.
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
      list(GET fields 2 triplet)
      list(GET fields 3 emulator)
      set(${prefix}_UNAME ${uname} PARENT_SCOPE)
      set(${prefix}_DEBIAN ${debian} PARENT_SCOPE)
      set(${prefix}_TRIPLET ${triplet} PARENT_SCOPE)
      set(${prefix}_EMULATOR ${emulator} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(daylist_architectures var)
  daylist_architecture_rows(rows)
  list(TRANSFORM rows REPLACE " .*" "")
  set(${var} "${rows}" PARENT_SCOPE)
endfunction()
