# SPDX-License-Identifier: MIT
# Run by cpack after it wrote a package, so that the same files give the
# same bytes whoever builds them, whatever the umask and the clock (the
# .rpm needs nothing: rpmbuild dates it by SOURCE_DATE_EPOCH itself):
# - the .deb's ar members, which carry the umask's modes, are written again
#   by GNU ar's deterministic mode (mode 0644, owner 0, time 0);
# - the binary tarball is written again by GNU tar from the staged files
#   alone, in byte order (folder entries would reset the modes and owners
#   of /usr/local's folders when unpacked there), owner root, the release's
#   date, and gzip -n.
cmake_policy(VERSION 3.25)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    set(work "${package}.members")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    execute_process(COMMAND ar t "${package}" OUTPUT_VARIABLE members COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" members "${members}")
    string(REPLACE "\n" ";" members "${members}")
    execute_process(COMMAND ar x "${package}" WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}")
    execute_process(COMMAND ar rcD "${package}" ${members} WORKING_DIRECTORY "${work}"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${work}")
  elseif(package MATCHES "\\.tar\\.gz$")
    set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${staged}" "${staged}/*")
    # The staged files alone: CMake 4 writes the package itself in there too.
    foreach(made IN LISTS CPACK_PACKAGE_FILES)
      file(RELATIVE_PATH made "${staged}" "${made}")
      list(REMOVE_ITEM files "${made}")
    endforeach()
    list(SORT files)
    list(JOIN files "\n" list)
    file(WRITE "${package}.files" "${list}\n")
    execute_process(COMMAND tar --create --format=gnu --no-recursion --owner=0 --group=0
                            --numeric-owner "--mtime=@$ENV{SOURCE_DATE_EPOCH}"
                            --directory "${staged}" --files-from "${package}.files"
                    COMMAND gzip -9n
                    OUTPUT_FILE "${package}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}.files")
  endif()
endforeach()
