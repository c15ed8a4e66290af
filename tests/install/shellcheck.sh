#!/bin/bash
# SPDX-License-Identifier: MIT
# No shell script of the repository (bash or sh; zsh and fish it cannot read)
# has a finding of shellcheck at severity warning or above.
# usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -t scripts < <(
    find . -path ./.git -prune -o -path './build*' -prune -o -name node_modules -prune -o \
        -type f \( -name '*.sh' -o -name '*.bash' -o -path ./.ci/run \) -print | sort)
shellcheck --severity=warning --shell=bash --external-sources --source-path=SCRIPTDIR "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
