#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs one case of cases.txt as a user runs daylist, and compares its exit
# status and both of its streams, byte for byte, with the row's.
#
# usage: run.sh BINDIR SLOW_READER WRITE_FAULTS PRELOAD NAME [HOST_BINDIR]
#   BINDIR        where daylist is found through PATH, so that the usage
#                 text names it as a user sees it
#   SLOW_READER   the slow reader of a non-blocking pipe (tests/helpers)
#   WRITE_FAULTS  the library that makes chosen writes fail (tests/helpers)
#   PRELOAD       LD_, or DAYLIST_TARGET_ for an emulated daylist: the
#                 prefix of the variables that preload the library
#   HOST_BINDIR   for a program whose clock cannot be pinned (a static
#                 one: it takes no preloaded library, nor does an emulator
#                 that is static itself): where the host's own build is.
#                 Then pin leaves the clock as it is, and the case must
#                 give what it gives the host's build at the same moment,
#                 whose pinned cases hold what that must be; a run that
#                 straddles a change of date is tried again.
#
# A row: NAME | STATUS | STANDARD OUTPUT | STANDARD ERROR | COMMAND, the
# fields trimmed of surrounding blanks. A stream is written as it is, with
# \n for a line feed; @ stands for expected/NAME.out or expected/NAME.err;
# +usage at its end for the usage text (tests/usage.txt) after it; =COMMAND
# for what COMMAND writes to standard output. COMMAND runs in bash, ended
# as a hang after ten seconds, with these words of its own:
#   pin @INSTANT CMD...      CMD with the clock pinned (tests/pinned.sh);
#                            $sunday, $night, $wednesday, $spring,
#                            $autumn: instants
#   lines K                  the first K lines of -n 3 pinned at $sunday
#   faults SPEC CMD...       CMD with the write faults SPEC (FD:CALL:ACTION,
#                            see tests/helpers/write_faults.cpp)
#   slow FD SECONDS CMD...   CMD with FD a non-blocking pipe read slowly
#   summarize                each line as its start, its end and its length
#   $long                    a word of 100,000 zeros, written in the row
#                            as "$long"; $max, $min: the int64 bounds
bindir=$1 slow_reader=$2 write_faults=$3 preload=$4 name=$5 host_bindir=${6-}
e2e=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib.sh
. "$e2e/../lib.sh"

row=$(grep -E "^$name +\|" "$e2e/cases.txt")
[[ -n $row ]] || { echo "no such case: $name"; exit 2; }
IFS='|' read -r _ status out err command <<<"$row"
trim() { local text=$1; text=${text#"${text%%[! ]*}"}; printf '%s' "${text%"${text##*[! ]}"}"; }
status=$(trim "$status") out=$(trim "$out") err=$(trim "$err") command=$(trim "$command")

export TZ=UTC
export sunday=@$DAYLIST_SUNDAY  # 2026-12-27 20:00 UTC, the day before week 53 begins
export night=@1798412400      # 2026-12-27 23:00 UTC, already Monday 28 December in Helsinki
export wednesday=@1798056000  # 2026-12-23 20:00 UTC
export spring=@1774647000     # 2026-03-27 23:30 in Helsinki, two nights before clocks go forward
export autumn=@1792791000     # 2026-10-24 00:30 in Helsinki, the day before clocks go back
export max=9223372036854775807 min=-9223372036854775808
long=$(head -c 100000 /dev/zero | tr '\0' 0)
export long tests_dir slow_reader write_faults preload
# The row's words are commands in a folder on PATH, so that env, the slow
# reader and the fault wrapper can run them as well as the shell.
mkdir "$work/words"
word() {  # word NAME BODY: the command NAME, running BODY in bash
    printf '#!/bin/bash\n%s\n' "$2" >"$work/words/$1"
    chmod +x "$work/words/$1"
}
if [[ -z $host_bindir ]]; then
    word pin 'exec bash "$tests_dir/pinned.sh" "$@"'
else
    word pin 'exec "${@:2}"'
fi
word faults 'WRITE_FAULTS=$1 exec bash "$tests_dir/with_faults.sh" "$preload" "$write_faults" "${@:2}"'
word slow 'exec "$slow_reader" "$@"'
word lines 'pin "$sunday" daylist -n 3 | head -n "$1"'
word summarize 'exec awk '\''{ print substr($0, 1, 20) "..." substr($0, length($0) - 32) " " length($0) }'\'
base_path=$PATH

# expected FIELD SUFFIX: the stream a field stands for, into a file.
expected() {
    local field=$1 suffix=$2 usage=""
    if [[ $field == *+usage ]]; then
        field=${field%+usage}
        usage=$tests_dir/usage.txt
    fi
    case $field in
    @host) cat "$work/host.$suffix" ;;
    @) cat "$e2e/expected/$name.$suffix" ;;
    =*) PATH="$work/words:$bindir:$base_path" bash -c "${field#=}" 2>/dev/null ;;
    *) printf '%s' "${field//\\n/$'\n'}" ;;
    esac
    [[ -z $usage ]] || cat "$usage"
}

# run_case BINDIR NAME: the command with BINDIR's daylist, into NAME.out,
# NAME.err and NAME.status. A hang is ended: what the command started goes
# too (timeout signals its whole process group), by SIGKILL when SIGTERM is
# not enough.
run_case() {
    local started=$SECONDS status=0
    PATH="$work/words:$1:$base_path" timeout --kill-after=2 10 bash -c "$command" \
        >"$work/$2.out" 2>"$work/$2.err" </dev/null || status=$?
    echo "$status" >"$work/$2.status"
    if [[ $status == 124 || $status == 137 ]]; then
        fail "it hung: ended after $((SECONDS - started))s by the ten-second limit"
    fi
}
started=$SECONDS
if [[ -z $host_bindir ]]; then
    run_case "$bindir" actual
else
    for _ in 1 2 3; do
        run_case "$bindir" actual
        run_case "$host_bindir" host
        cmp -s "$work/actual.out" "$work/host.out" && cmp -s "$work/actual.err" "$work/host.err" &&
            cmp -s "$work/actual.status" "$work/host.status" && break
    done
    # What the host's build gave is what is expected.
    status=$(cat "$work/host.status") out=@host err=@host
fi
seconds=$((SECONDS - started))
actual=$(cat "$work/actual.status")
mv "$work/actual.out" "$work/out"
mv "$work/actual.err" "$work/err"

# DAYLIST_BLESS=1 records the actual stream of an @ field as the expected
# one, for review; the usage text stays out of it.
if [[ ${DAYLIST_BLESS:-} == 1 ]]; then
    for stream in out err; do
        field=${!stream}
        [[ ${field%+usage} == @ ]] || continue
        text=$(cat "$work/$stream"; echo .)
        text=${text%.}
        [[ $field == *+usage ]] && text=${text%"$(cat "$tests_dir/usage.txt")"$'\n'}
        printf '%s' "$text" >"$e2e/expected/$name.$stream"
    done
fi

[[ $actual == "$status" ]] || fail "exit status $actual, expected $status"
for stream in out err; do
    expected "${!stream}" "$stream" >"$work/want.$stream"
    if ! cmp -s "$work/want.$stream" "$work/$stream"; then
        where=
        [[ ${!stream} == *+usage ]] && where=" (the usage text's expected copy is tests/usage.txt)"
        fail "standard $stream differs (< expected, > actual)$where:"
        diff <(cat -A "$work/want.$stream") <(cat -A "$work/$stream") | head -20
    fi
done
finish "status $actual, $(wc -c <"$work/out") bytes out, $(wc -c <"$work/err") bytes err, ${seconds}s"
