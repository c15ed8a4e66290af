# SPDX-License-Identifier: MIT
# Run by cpack once the package's files are staged: cpack makes the staging
# folders above the prefix's own (usr/ in the .deb) itself, with the
# umask's modes, where the install's folder script does not reach; so
# every folder becomes 0755 and every file 0644, or 0755 where its owner
# may run it. Links keep theirs.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                COMMAND_ERROR_IS_FATAL ANY)
