# SPDX-License-Identifier: MIT
# The uninstall target: removes every file the last install of this build
# wrote (install_manifest.txt), then the folders that install made
# (install_folders.txt), deepest first, each only once it is empty. Nothing
# else is touched: a folder that was there before the install stays.
# usage: cmake -DBUILD_DIR=... -P uninstall.cmake
cmake_minimum_required(VERSION 3.25)
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(record "${BUILD_DIR}/install_folders.txt")
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "uninstall: nothing to remove: ${manifest} is missing (install first)")
endif()
file(STRINGS "${manifest}" files)
foreach(file IN LISTS files)
  if(IS_SYMLINK "$ENV{DESTDIR}${file}" OR EXISTS "$ENV{DESTDIR}${file}")
    message(STATUS "Uninstalling: $ENV{DESTDIR}${file}")
    file(REMOVE "$ENV{DESTDIR}${file}")
  endif()
endforeach()
set(folders)
if(EXISTS "${record}")
  file(STRINGS "${record}" folders)
  list(POP_FRONT folders)  # the place installed to
endif()
# The longest paths first: a folder's subfolders go before it.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  set(folder "$ENV{DESTDIR}${folder}")
  if(IS_DIRECTORY "${folder}")
    file(GLOB entries "${folder}/*" "${folder}/.*")
    if(NOT entries)
      message(STATUS "Removing empty folder: ${folder}")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endif()
endforeach()
file(REMOVE "${manifest}" "${record}")
