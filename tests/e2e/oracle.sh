#!/bin/bash
# SPDX-License-Identifier: MIT
# Compares a long run of daylist, in one time zone, with the same days worked
# out independently by date(1): one instant per line, 86,400 seconds apart.
# Given HOST, the host's own build, for a daylist whose clock cannot be
# pinned (a static program): both run from the present moment instead, and
# daylist must write what HOST writes, whose own run here holds it to
# date(1); a run that straddles a change of date is tried again.
#
# usage: oracle.sh DAYLIST ZONE EPOCH DAYS [HOST]
daylist=$1 zone=$2 start=$3 days=$4 host=${5-}
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
export TZ=$zone

if [[ -z $host ]]; then
    seq "$start" 86400 $((start + (days - 1) * 86400)) | sed 's/^/@/' |
        date -f - '+%F w%V %a %u' |
        awk '$4 == 1 { print $1 " " $2 "  " } { print $1 " " $2 " " $3 "  " }' >"$work/expected"
    bash "$tests_dir/pinned.sh" "@$start" "$daylist" -n "$days" >"$work/actual" 2>"$work/err"
    status=$?
else
    for _ in 1 2 3; do
        "$daylist" -n "$days" >"$work/actual" 2>"$work/err"
        status=$?
        "$host" -n "$days" >"$work/expected" 2>/dev/null
        cmp -s "$work/expected" "$work/actual" && break
    done
fi

what="date(1)"
[[ -n $host ]] && what="the host's build"
[[ $status == 0 ]] || fail "exit status $status"
[[ -s $work/err ]] && fail "standard error: $(cat "$work/err")"
if ! cmp -s "$work/expected" "$work/actual"; then
    fail "the list differs from what $what gives (< $what, > daylist):"
    diff "$work/expected" "$work/actual" | head -20
fi
finish "$days days in $zone as $what gives them"
