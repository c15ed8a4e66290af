#!/bin/bash
# SPDX-License-Identifier: MIT
# Compares a long run of daylist, in one time zone, with the same days worked
# out independently by date(1): one instant per line, 86,400 seconds apart.
#
# usage: oracle.sh DAYLIST ZONE EPOCH DAYS
set -u
daylist=$1 zone=$2 start=$3 days=$4
export TZ=$zone LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seq "$start" 86400 $((start + (days - 1) * 86400)) | sed 's/^/@/' |
    date -f - '+%F w%V %a %u' |
    awk '$4 == 1 { print $1 " " $2 "  " } { print $1 " " $2 " " $3 "  " }' >"$work/expected"
bash "$(dirname "$0")/../pinned.sh" "@$start" "$daylist" -n "$days" >"$work/actual" 2>"$work/err"
status=$?

failed=0
[[ $status == 0 ]] || { echo "exit status $status"; failed=1; }
[[ -s $work/err ]] && { echo "standard error:"; cat "$work/err"; failed=1; }
if ! cmp -s "$work/expected" "$work/actual"; then
    diff "$work/expected" "$work/actual" | head -20
    failed=1
fi
exit $failed
