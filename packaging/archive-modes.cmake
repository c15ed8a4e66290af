# SPDX-License-Identifier: MIT
# Run by cpack after it wrote the .deb: the archive's members carry the modes
# their files got from the umask. Rewriting the archive with GNU ar's
# deterministic mode gives every member mode 0644, owner 0 and time 0, so the
# same sources give the same bytes whatever the umask.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(work "${deb}.members")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  execute_process(COMMAND ar t "${deb}" OUTPUT_VARIABLE members COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" members "${members}")
  string(REPLACE "\n" ";" members "${members}")
  execute_process(COMMAND ar x "${deb}" WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${deb}")
  execute_process(COMMAND ar rcD "${deb}" ${members} WORKING_DIRECTORY "${work}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${work}")
endforeach()
