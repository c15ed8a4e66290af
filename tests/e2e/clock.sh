#!/bin/bash
# SPDX-License-Identifier: MIT
# The clock as daylist reads it, checked from outside.
#   clock.sh DAYLIST now       the clock not pinned: in zones from UTC-11 to
#                              UTC+14 the first line is today's date, week and
#                              weekday as date(1) gives them at the same moment
#   clock.sh DAYLIST fraction  the clock frozen a tenth of a second before a
#                              local midnight: the line is that day's, since a
#                              part of a second never makes the next one
daylist=$1 mode=$2
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"

case $mode in
now)
    for zone in UTC Pacific/Pago_Pago Pacific/Kiritimati Europe/Helsinki; do
        # When the day turns between the two readings of date(1), try again.
        for _ in 1 2 3; do
            before=$(TZ=$zone date '+%F w%V %a')
            got=$(TZ=$zone "$daylist" -n 1 -week-headings=false)
            after=$(TZ=$zone date '+%F w%V %a')
            [[ $before == "$after" ]] && break
        done
        if [[ $got != "$before  " ]]; then
            fail "$zone: daylist wrote [$got], date(1) gives [$before]"
        fi
    done
    ;;
fraction)
    # 2026-12-27 23:59:59.9 in Helsinki; an instant without @ stops the clock there.
    got=$(TZ=Europe/Helsinki bash "$tests_dir/pinned.sh" 1798408799.9 "$daylist" -n 2)
    expected=$'2026-12-27 w52 Sun  \n2026-12-28 w53  \n2026-12-28 w53 Mon  '
    if [[ $got != "$expected" ]]; then
        fail "at 23:59:59.9 daylist wrote:"$'\n'"$got"
    fi
    ;;
*)
    echo "no such check: $mode"
    exit 2
    ;;
esac
finish "the clock reads as date(1) does ($mode)"
