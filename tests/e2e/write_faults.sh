#!/bin/bash
# SPDX-License-Identifier: MIT
# daylist under writes that fail once or come back short, made so by the
# preloaded write_faults library (WRITE_FAULTS=FD:CALL:ACTION, see its source).
# A short run of four lines (Sunday, Monday's heading, Monday, Tuesday) makes
# one write per line, so the k-th write is the k-th line. Every row prints a
# line of the table; any mismatch fails the whole check.
# usage: write_faults.sh DAYLIST WRITE_FAULTS_LIBRARY
set -u
daylist=$1
# Named without its folder and found through LD_LIBRARY_PATH: a path in
# LD_PRELOAD would be split at a blank. Under emulation the library is the
# target's, for the emulated daylist alone (tests/emulate.sh).
preload=LD_
[[ -n ${DAYLIST_EMULATED:-} ]] && preload=DAYLIST_TARGET_
export "${preload}LIBRARY_PATH=${2%/*}" "${preload}PRELOAD=${2##*/}" TZ=UTC
pinned=(bash "$(dirname "$0")/../pinned.sh" @1798401600)  # Sunday 2026-12-27 20:00 UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS EXPECTED_OUT EXPECTED_ERR FAULTS ARG...: runs daylist with
# the pinned clock and those faults, and compares status and both streams.
check() {
    local name=$1 status=$2 out=$3 err=$4 faults=$5
    shift 5
    WRITE_FAULTS=$faults timeout 10 "${pinned[@]}" "$daylist" "$@" >"$work/out" 2>"$work/err"
    local actual=$? problems=""
    [[ $actual == "$status" ]] || problems+=" status $actual, expected $status;"
    cmp -s "$work/out" <(printf '%s' "$out") || problems+=" standard output $(printf '%q' "$(cat "$work/out")");"
    cmp -s "$work/err" <(printf '%s' "$err") || problems+=" standard error $(printf '%q' "$(head -c 300 "$work/err")");"
    printf '%-34s %-16s status %-3s %s\n' "$name" "$faults" "$actual" "${problems:-ok}"
    [[ -z $problems ]] || failures=1
}

lines=("2026-12-27 w52 Sun  " "2026-12-28 w53  " "2026-12-28 w53 Mon  " "2026-12-29 w53 Tue  ")
first() {  # first K: sets $prefix to the first K lines of the run
    local i
    prefix=""
    for ((i = 0; i < $1; i++)); do prefix+="${lines[i]}"$'\n'; done
}
first 4
all=$prefix
# Found through PATH, so the usage text names it as a user would see it.
PATH="$(dirname "$daylist"):$PATH"
daylist=daylist
usage=$(daylist -h 2>&1; echo .)
usage=${usage%.}

for k in 1 2 3 4; do
    # Retried or finished: every line arrives whole.
    check "interrupted write $k is retried" 0 "$all" "" "1:$k:eintr" -n 3
    check "short write $k is finished" 0 "$all" "" "1:$k:short" -n 3
    check "full pipe at write $k is waited on" 0 "$all" "" "1:$k:eagain" -n 3
    check "interrupted wait at write $k" 0 "$all" "" "1:$k:eagain-eintr" -n 3
    # A failure at write k: the k-1 lines before it, one message, status 1.
    first $((k - 1))
    check "failed write $k stops the run" 1 "$prefix" \
        "write error: No space left on device"$'\n' "1:$k:enospc" -n 3
    check "write $k without progress stops" 1 "$prefix" \
        "write error: Input/output error"$'\n' "1:$k:zero" -n 3
    check "failed wait at write $k stops" 1 "$prefix" \
        "write error: Cannot allocate memory"$'\n' "1:$k:eagain-enomem" -n 3
done
check "a fault after the last write" 0 "$all" "" "1:5:enospc" -n 3
check "the first failure is the one told" 1 "" "write error: Broken pipe"$'\n' \
    "1:1:epipe,1:2:eintr" -n 3

# Standard error: the usage text, a diagnostic, and the report of a failed write.
check "usage text after an interrupt" 0 "" "$usage" "2:1:eintr" -h
check "usage text after a short write" 0 "" "$usage" "2:1:short" -h
check "usage text on a full pipe" 0 "" "$usage" "2:1:eagain" -h
check "diagnostic after an interrupt" 2 "" "flag provided but not defined: -x"$'\n'"$usage" "2:1:eintr" -x
check "diagnostic after a short write" 2 "" "flag provided but not defined: -x"$'\n'"$usage" "2:1:short" -x
check "write error after an interrupt" 1 "" "write error: Bad file descriptor"$'\n' "1:1:ebadf,2:1:eintr" -n 3
check "write error after a short write" 1 "" "write error: Bad file descriptor"$'\n' "1:1:ebadf,2:1:short" -n 3
exit $failures
