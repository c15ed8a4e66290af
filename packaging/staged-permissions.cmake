# SPDX-License-Identifier: MIT
# Run by cpack once the package's files are staged: folders made along the
# way took their modes from the umask, so every folder becomes 0755 and
# every file 0644, or 0755 where its owner may run it. Links keep theirs.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                COMMAND_ERROR_IS_FATAL ANY)
