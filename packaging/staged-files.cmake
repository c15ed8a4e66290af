# SPDX-License-Identifier: MIT
# Run by cpack once the package's files are staged, so that the package's
# bytes depend on neither the umask nor the file times of the checkout:
# - cpack makes the staging folders above the prefix's own (usr/ in the
#   .deb) itself, with the umask's modes, where the install's folder script
#   does not reach; so every folder becomes 0755 and every file 0644, or
#   0755 where its owner may run it. Links keep theirs.
# - the install keeps the times of the files it copies from the sources,
#   which differ from checkout to checkout, and rpmbuild only lowers the
#   later ones to SOURCE_DATE_EPOCH: every staged entry gets that time.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec
                        touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                COMMAND_ERROR_IS_FATAL ANY)
