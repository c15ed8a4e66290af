#!/bin/bash
# SPDX-License-Identifier: MIT
# daylist in failing surroundings and under hostile input, as one table. Each
# row runs a shell command against the built program and checks the exit status (128 + N for a run ended by signal N), what
# reached standard output and standard error, and that the run ended within
# ten seconds.
#
# usage: faults.sh DAYLIST ROW    checks one row
#        faults.sh DAYLIST all    checks every row and prints the table
set -u
export daylist=$1
export TZ=UTC
# Rows that check the list pin the clock with $pin. The others do without:
# the preloaded clock library opens a descriptor of its own, which would take
# the place of a closed standard output.
# The instant: 2026-12-27 23:00 UTC, already Monday 28 December in Helsinki.
tests=$(cd "$(dirname "$0")/.." && pwd)
# Quoted for the row's shell, which splits it into words.
pin="bash $(printf '%q' "$tests/pinned.sh") @1798412400"
export pin

# Expected standard output, with \n for each line feed.
readonly sunday='2026-12-27 w52 Sun  \n'
readonly monday='2026-12-28 w53  \n2026-12-28 w53 Mon  \n'
readonly max=9223372036854775807 min=-9223372036854775808
# One argument of 100,000 bytes (the kernel takes at most 128 KiB in one),
# and a message about it shown as its start, its end and its length.
# shellcheck disable=SC2016  # expanded where the row's command runs
readonly long='"$(head -c 100000 /dev/zero | tr "\\0" 0)"'
readonly summary="awk '{ print substr(\$0, 1, 20) \"...\" substr(\$0, length(\$0) - 32) \" \" length(\$0) }'"

# name | expected status | expected standard output | expected standard error | command
readonly rows=(
  "full_disk|1||write error: No space left on device|\"\$daylist\" >/dev/full"
  "full_disk_nothing_written|0|||\"\$daylist\" -n 0 >/dev/full"
  "closed_stdout|1||write error: Bad file descriptor|\"\$daylist\" >&-"
  "reader_leaves|141|$sunday||$pin \"\$daylist\" -n $max | head -n 1; exit \${PIPESTATUS[0]}"
  "reader_leaves_sigpipe_ignored|1|$sunday|write error: Broken pipe|trap '' PIPE; $pin \"\$daylist\" -n $max | head -n 1; exit \${PIPESTATUS[0]}"
  "closed_stderr_on_error|2|||\"\$daylist\" -x 2>&-"
  "closed_stderr_on_help|0|||\"\$daylist\" -h 2>&-"
  "n_most_negative|0|||\"\$daylist\" -n $min"
  "n_largest_cut_by_head|0|$sunday$monday||$pin \"\$daylist\" -n $max | head -n 3"
  "zone_unset|0|$sunday||env -u TZ $pin \"\$daylist\" -n 1 | cmp - <(TZ=/etc/localtime $pin \"\$daylist\" -n 1) && $pin \"\$daylist\" -n 1"
  "zone_empty|0|$sunday||TZ= $pin \"\$daylist\" -n 1"
  "zone_utc|0|$sunday||TZ=UTC $pin \"\$daylist\" -n 1"
  "zone_unknown|0|$sunday||TZ=Nowhere/Atlantis $pin \"\$daylist\" -n 1"
  "zone_directory|0|$sunday||TZ=Europe $pin \"\$daylist\" -n 1"
  "zone_relative_path|0|$monday||TZ=../zoneinfo/Europe/Helsinki $pin \"\$daylist\" -n 1"
  "zone_absolute_path|0|$monday||TZ=/usr/share/zoneinfo/Europe/Helsinki $pin \"\$daylist\" -n 1"
  "zone_named|0|$monday||TZ=Europe/Helsinki $pin \"\$daylist\" -n 1"
  "long_text_value|0|$sunday||$pin \"\$daylist\" -n 1 -lang $long"
  "long_integer_value|2||invalid value \"10000...\" for flag -n: value out of range 100049|$pin \"\$daylist\" -n 1$long 2>&1 >/dev/null | head -n 1 | $summary >&2; exit \${PIPESTATUS[0]}"
  "long_undefined_name|2||flag provided but no...000000000000000000000000000000000 100032|$pin \"\$daylist\" -$long 2>&1 >/dev/null | head -n 1 | $summary >&2; exit \${PIPESTATUS[0]}"
  "many_arguments|0|$sunday||$pin \"\$daylist\" \$(printf -- '-n=1 %.0s' \$(seq 50000))"
)

run_row() {  # run_row ROW: checks it, prints a line of the table, fails on a mismatch
    local name status out err command
    IFS='|' read -r name status out err command <<<"$1"
    printf -v out '%b' "$out"
    local work
    work=$(mktemp -d)
    local started=$SECONDS
    timeout 10 bash -c "$command" >"$work/out" 2>"$work/err"
    local actual=$?
    local seconds=$((SECONDS - started))
    local got_out got_err problems=""
    got_out=$(cat "$work/out"; echo .) && got_out=${got_out%.}
    got_err=$(cat "$work/err")
    [[ $actual == "$status" ]] || problems+=" status $actual, expected $status;"
    [[ $got_out == "$out" ]] || problems+=" standard output $(printf '%q' "${got_out:0:200}");"
    [[ $got_err == "$err" ]] || problems+=" standard error $(printf '%q' "${got_err:0:200}");"
    rm -rf "$work"
    printf '%-30s status %-4s stdout %6s bytes  stderr %6s bytes  %2ss  %s\n' "$name" "$actual" \
        "${#got_out}" "${#got_err}" "$seconds" "${problems:-ok}"
    [[ -z $problems ]]
}

failures=0
found=0
for row in "${rows[@]}"; do
    if [[ $2 == all || ${row%%|*} == "$2" ]]; then
        found=1
        run_row "$row" || failures=1
    fi
done
if [[ $found == 0 ]]; then
    echo "no such row: $2"
    exit 2
fi
exit $failures
