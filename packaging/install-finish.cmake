# SPDX-License-Identifier: MIT
# Run by cmake --install after the install rules, with
# what install-folders.cmake set: installs the zsh completion into the
# folder chosen for this prefix, drops the .comment section from a stripped
# program (cmake --install --strip), and writes the record the
# uninstall target reads: where the install went, the folders it made and
# the files it wrote.
file(INSTALL DESTINATION "${daylist_zsh_folder}" TYPE FILE FILES "${daylist_zsh_completion}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(CMAKE_INSTALL_DO_STRIP)
  daylist_full_folder(bindir "${daylist_bindir}")
  execute_process(COMMAND "${daylist_strip}" --remove-section=.comment "$ENV{DESTDIR}${bindir}/daylist"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
if(daylist_record)
  set(record "${daylist_place}")
  set(folders ${daylist_made_folders})
  list(REMOVE_DUPLICATES folders)
  foreach(path IN LISTS folders)
    string(APPEND record "\nfolder ${path}")
  endforeach()
  foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    string(APPEND record "\nfile ${path}")
  endforeach()
  file(WRITE "${daylist_record}" "${record}\n")
endif()
