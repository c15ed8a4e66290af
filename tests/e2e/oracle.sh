#!/bin/bash
# SPDX-License-Identifier: MIT
# Compares a long run of daylist, in one time zone, with the same days worked
# out independently by date(1): one instant per line, 86,400 seconds apart.
#
# usage: oracle.sh DAYLIST ZONE EPOCH DAYS
daylist=$1 zone=$2 start=$3 days=$4
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
export TZ=$zone

seq "$start" 86400 $((start + (days - 1) * 86400)) | sed 's/^/@/' |
    date -f - '+%F w%V %a %u' |
    awk '$4 == 1 { print $1 " " $2 "  " } { print $1 " " $2 " " $3 "  " }' >"$work/expected"
bash "$tests_dir/pinned.sh" "@$start" "$daylist" -n "$days" >"$work/actual" 2>"$work/err"
status=$?

[[ $status == 0 ]] || fail "exit status $status"
[[ -s $work/err ]] && fail "standard error: $(cat "$work/err")"
if ! cmp -s "$work/expected" "$work/actual"; then
    fail "the list differs from date(1)'s (< date, > daylist):"
    diff "$work/expected" "$work/actual" | head -20
fi
finish "$days days in $zone as date(1) gives them"
