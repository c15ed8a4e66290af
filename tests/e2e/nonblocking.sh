#!/bin/bash
# SPDX-License-Identifier: MIT
# daylist writing to a non-blocking pipe that is read only after a pause, then
# slowly: a full pipe makes it wait, not fail, and not spin (slow_reader
# fails a command that used much CPU time while the pipe stayed full). Standard output gets a long
# list, standard error a message longer than a pipe holds.
# usage: nonblocking.sh DAYLIST SLOW_READER
set -u
daylist=$1 slow_reader=$2
pinned=(bash "$(dirname "$0")/../pinned.sh" @1798401600)
export TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

check() {  # check WHAT STATUS EXPECTED_FILE ACTUAL_FILE ACTUAL_STATUS
    if [[ $5 != "$2" ]]; then
        echo "$1: exit status $5, expected $2"
        failed=1
    fi
    if ! cmp -s "$3" "$4"; then
        echo "$1: $(wc -c <"$4") bytes arrived, expected $(wc -c <"$3")"
        failed=1
    fi
}

"${pinned[@]}" "$daylist" -n 20000 >"$work/expected" 2>&1
"$slow_reader" 1 600 "${pinned[@]}" "$daylist" -n 20000 >"$work/actual" 2>"$work/err"
check "standard output, -n 20000" 0 "$work/expected" "$work/actual" $?
[[ -s $work/err ]] && { echo "standard error:"; cat "$work/err"; failed=1; }

long=$(head -c 100000 /dev/zero | tr '\0' x)
"$daylist" -lang "$long" -n "$long" 2>"$work/expected"
"$slow_reader" 2 600 "$daylist" -lang "$long" -n "$long" >"$work/actual"
check "standard error, a 100 KB message" 2 "$work/expected" "$work/actual" $?

[[ $failed == 0 ]] && echo "every byte arrived through a full non-blocking pipe"
exit $failed
