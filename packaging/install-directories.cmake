# SPDX-License-Identifier: MIT
# Run by cmake --install (and so by cpack) before any file is installed.
# Creates each folder the install writes into, with mode 0755 whatever the
# umask: CMake makes the folders it needs with the umask applied, so an
# admin's umask 077 left them unreadable to everyone else. Folders that
# are there already keep their mode. Also fixes the zsh completion's folder,
# which depends on the prefix, known only now (cmake --install --prefix).
#
# Set by the caller: daylist_directories (relative to the prefix, or
# absolute), daylist_zsh_dir (the configured folder, or empty), and
# daylist_datadir.
set(zsh_dir "${daylist_zsh_dir}")
if(zsh_dir STREQUAL "")
  # zsh reads share/zsh/site-functions under /usr/local and other prefixes;
  # under /usr that folder is the admin's, and packages use vendor-completions.
  set(zsh_dir ${daylist_datadir}/zsh/site-functions)
  string(REGEX REPLACE "(.)/+$" "\\1" prefix "${CMAKE_INSTALL_PREFIX}")
  if(prefix STREQUAL "/usr")
    set(zsh_dir ${daylist_datadir}/zsh/vendor-completions)
  endif()
endif()
set(daylist_zsh_completion_dir "${zsh_dir}")

foreach(directory IN LISTS daylist_directories zsh_dir)
  if(NOT IS_ABSOLUTE "${directory}")
    set(directory "${CMAKE_INSTALL_PREFIX}/${directory}")
  endif()
  set(missing)
  set(path "$ENV{DESTDIR}${directory}")
  while(NOT IS_DIRECTORY "${path}")
    list(PREPEND missing "${path}")
    get_filename_component(path "${path}" DIRECTORY)
  endwhile()
  foreach(path IN LISTS missing)
    file(MAKE_DIRECTORY "${path}")
    file(CHMOD "${path}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endforeach()
endforeach()
