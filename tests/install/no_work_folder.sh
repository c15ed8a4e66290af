#!/bin/bash
# SPDX-License-Identifier: MIT
# Every test script that takes its work folder from lib.sh stops, fails and
# says why when TMPDIR is missing or cannot hold a folder, before it writes
# anything: run from an empty folder, with arguments that would name real
# places, it leaves that folder empty.
# usage: no_work_folder.sh SOURCE_DIR
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
mapfile -t scripts < <(cd "$1" && grep -rlF '/lib.sh"' tests --include='*.sh' | sort)
mkdir "$work/empty"
touch "$work/not-a-folder"
for tmpdir in "$work/missing" "$work/not-a-folder"; do
    for script in "${scripts[@]}"; do
        [[ $script == tests/install/no_work_folder.sh ]] && continue
        said=$(cd "$work/empty" && TMPDIR=$tmpdir bash "$1/$script" . . . . . 2>&1 </dev/null)
        status=$?
        [[ $status == 1 && $said == "cannot make a work folder in $tmpdir"* ]] ||
            fail "$script with TMPDIR=$tmpdir: status $status, said: ${said:0:300}"
        [[ -z $(ls -A "$work/empty") ]] || fail "$script with TMPDIR=$tmpdir wrote $(ls -A "$work/empty")"
    done
done
finish "${#scripts[@]} scripts stop without a work folder"
