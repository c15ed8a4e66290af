# SPDX-License-Identifier: MIT
# The uninstall target: removes the files the last install of this build
# wrote, as its record lists them; folders stay, as CMake's own install
# leaves them. Asked to uninstall from any other DESTDIR than the one the
# record names, it removes nothing, says where, and keeps the record.
# usage: cmake -DRECORD=FILE -P uninstall.cmake   (DAYLIST_INSTALL_RECORD wins)
cmake_minimum_required(VERSION 3.25)
if(NOT "$ENV{DAYLIST_INSTALL_RECORD}" STREQUAL "")
  set(RECORD "$ENV{DAYLIST_INSTALL_RECORD}")
endif()
if(NOT EXISTS "${RECORD}")
  message(FATAL_ERROR "uninstall: nothing to remove: no install of this build is recorded (${RECORD})")
endif()
file(STRINGS "${RECORD}" files)
list(POP_FRONT files place)
set(destdir "$ENV{DESTDIR}")
if(NOT destdir STREQUAL "")
  get_filename_component(destdir "${destdir}" ABSOLUTE)
endif()
string(FIND "${place}" "into DESTDIR '${destdir}' under " at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "uninstall: the last install went ${place}; run uninstall with that "
                      "DESTDIR (absolute), or none if it is empty: nothing was removed")
endif()
foreach(file IN LISTS files)
  if(IS_SYMLINK "${destdir}${file}" OR EXISTS "${destdir}${file}")
    message(STATUS "Uninstalling: ${destdir}${file}")
    file(REMOVE "${destdir}${file}")
  endif()
endforeach()
file(REMOVE "${RECORD}")
