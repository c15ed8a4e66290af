#!/bin/bash
# SPDX-License-Identifier: MIT
# What .ci/run and tools/in-debian.sh share; sourced.
ci_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# copy_tree SOURCE DEST: the work tree as it stands (git's folder among it)
# but for build folders and the Unicode generator's node_modules.
copy_tree() { tar -C "$1" --exclude='./build*' --exclude=./tools/unicode/node_modules -cf - . | tar -C "$2" -xf -; }
# readme_command PRESET: the line that runs `cmake --workflow --preset
# PRESET` in README's "Build and run" (default, test), or in the release
# checklist (release).
readme_command() {
    sed -n '/^## Build and run$/,/^## /p' "$ci_lib/../README.md" | cat - "$ci_lib/../RELEASE-CHECKLIST.md" |
        sed -n "s/^    \(.*cmake --workflow --preset $1\( .*\)\?\)$/\1/p" | head -n 1
}
# not_run BUILD_DIR...: each test the last run in those builds skipped, with
# the reason it wrote ("skipped: REASON"); configure names each disabled one.
not_run() {
    local build
    for build; do
        [[ -f $build/Testing/Temporary/LastTest.log ]] || continue
        awk -v build="$build" '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
            /^skipped: / { print "skipped in " build ": " name ": " substr($0, 10) }' \
            "$build/Testing/Temporary/LastTest.log"
    done
}
