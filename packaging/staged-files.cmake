# SPDX-License-Identifier: MIT
# Run by cpack once the package's files are staged, so that its bytes
# depend on neither the umask nor the checkout's file times: cpack makes the
# folders above the prefix's own (usr/ in the .deb) with the umask's modes,
# so every folder becomes 0755 and every file 0644, or 0755 where its owner
# may run it (links keep theirs); and the install keeps the sources' file
# times, which rpmbuild only lowers to SOURCE_DATE_EPOCH, so every staged
# entry gets that time.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec
                        touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                COMMAND_ERROR_IS_FATAL ANY)
