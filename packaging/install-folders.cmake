# SPDX-License-Identifier: MIT
# Run by cmake --install (and so by cpack) before any file is installed,
# after install-settings.cmake. Chooses the zsh completion's folder, which
# depends on the prefix, and creates every folder the install writes into
# with mode 0755 whatever the umask (CMake would apply the umask to the
# folders it makes), and records the ones it made. Folders that are there
# already keep their mode.
#
# Sets, for install-finish.cmake: daylist_zsh_folder (the zsh completion's
# folder, absolute), daylist_made_folders and daylist_full_folder().

# daylist_full_folder(VAR FOLDER): FOLDER under the prefix, unless it is absolute.
function(daylist_full_folder var folder)
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  set(${var} "${folder}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/zsh-folder.cmake)
daylist_zsh_folder(zsh_folder "${daylist_zsh_configured}" "${daylist_datadir}" "${CMAKE_INSTALL_PREFIX}"
                   "$ENV{DAYLIST_CPACK_GENERATOR}")
daylist_full_folder(daylist_zsh_folder "${zsh_folder}")

# The folders made here are recorded for the uninstall target, which removes
# them again once they are empty. A new install to the place of the last
# keeps the folders that one made; an install elsewhere starts anew.
set(daylist_made_folders)
if(daylist_record AND EXISTS "${daylist_record}")
  file(STRINGS "${daylist_record}" recorded)
  list(POP_FRONT recorded recorded_place)
  if(recorded_place STREQUAL daylist_place)
    list(FILTER recorded INCLUDE REGEX "^folder ")
    list(TRANSFORM recorded REPLACE "^folder " "")
    set(daylist_made_folders ${recorded})
  endif()
endif()
string(LENGTH "$ENV{DESTDIR}" destdir_length)
foreach(folder IN LISTS daylist_folders zsh_folder)
  daylist_full_folder(folder "${folder}")
  set(missing)
  set(path "$ENV{DESTDIR}${folder}")
  # A relative DESTDIR ends in "" rather than "/".
  while(NOT IS_DIRECTORY "${path}" AND NOT path STREQUAL "")
    list(PREPEND missing "${path}")
    get_filename_component(path "${path}" DIRECTORY)
  endwhile()
  foreach(path IN LISTS missing)
    file(MAKE_DIRECTORY "${path}")
    file(CHMOD "${path}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    # Recorded as the manifest records files: without DESTDIR, whose own
    # folders are not the install's.
    string(LENGTH "${path}" length)
    if(length GREATER destdir_length)
      string(SUBSTRING "${path}" ${destdir_length} -1 path)
      list(APPEND daylist_made_folders "${path}")
    endif()
  endforeach()
endforeach()
