#!/bin/bash
# daylist in failing surroundings: a full disk, a closed descriptor, a reader
# that leaves early. Each case checks the exit status (or the signal that
# ended the run) and what reached each stream.
#
# usage: faults.sh DAYLIST CASE
set -u
daylist=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=UTC

failures=0
expect() {  # expect WHAT ACTUAL WANTED
    if [[ $2 != "$3" ]]; then
        printf '%s: got %q, expected %q\n' "$1" "$2" "$3"
        failures=1
    fi
}

case $2 in
full_disk)
    "$daylist" >/dev/full 2>"$work/err"
    expect status $? 1
    expect stderr "$(cat "$work/err")" "write error: No space left on device"
    ;;
full_disk_nothing_written)
    "$daylist" -n 0 >/dev/full 2>"$work/err"
    expect status $? 0
    expect stderr "$(cat "$work/err")" ""
    ;;
closed_stdout)
    "$daylist" >&- 2>"$work/err"
    expect status $? 1
    expect stderr "$(cat "$work/err")" "write error: Bad file descriptor"
    ;;
reader_leaves)
    # With SIGPIPE at its default the signal ends the run, at once.
    timeout 10 "$daylist" -n 9223372036854775807 2>"$work/err" | head -n 1 >"$work/out"
    statuses=("${PIPESTATUS[@]}")
    expect status "${statuses[0]}" $((128 + 13))
    expect lines "$(wc -l <"$work/out")" 1
    expect stderr "$(cat "$work/err")" ""
    ;;
reader_leaves_sigpipe_ignored)
    # Started with SIGPIPE ignored, the failed write is reported.
    (trap '' PIPE; timeout 10 "$daylist" -n 9223372036854775807 2>"$work/err" | head -n 1 >"$work/out"
     exit "${PIPESTATUS[0]}")
    expect status $? 1
    expect lines "$(wc -l <"$work/out")" 1
    expect stderr "$(cat "$work/err")" "write error: Broken pipe"
    ;;
unset_zone_is_localtime)
    # Without TZ the system's default zone applies, the zone of /etc/localtime.
    env -u TZ "$daylist" -n 400 >"$work/unset" 2>&1
    expect status $? 0
    TZ=/etc/localtime "$daylist" -n 400 >"$work/file" 2>&1
    expect "same output" "$(cmp "$work/unset" "$work/file" && echo same)" same
    ;;
closed_stderr_on_error)
    "$daylist" -x >"$work/out" 2>&-
    expect status $? 2
    expect stdout "$(cat "$work/out")" ""
    ;;
*)
    echo "no such case: $2"
    exit 2
    ;;
esac
exit $failures
