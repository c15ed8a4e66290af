#!/bin/bash
# SPDX-License-Identifier: MIT
# Each kind of message under an allocator that fails from its Nth call on,
# for every N up to past the last call the run makes: standard error holds
# the message a run with memory writes, whole, or "out of memory" alone with
# status 1, and standard output nothing.
# usage: out_of_memory.sh BINDIR ALLOC_FAULTS PRELOAD
#   BINDIR        where daylist is found through PATH
#   ALLOC_FAULTS  the failing allocator (tests/helpers)
#   PRELOAD       LD_, or DAYLIST_TARGET_ for an emulated daylist
bindir=$1 library=$2 preload=$3
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
export PATH="$bindir:$PATH" TZ=UTC
quoted=$(printf '1\xff"%0200d\\\n' 0)

# kind NAME ALLOCATES STDOUT_FILE ARG...: the rule above for daylist
# ARG..., its standard output into STDOUT_FILE, which may be a device;
# ALLOCATES is yes when the message needs memory, so that some limit must
# end in "out of memory".
kind() {
    local name=$1 allocates=$2 stdout=$3 failed=0 limit status want_status
    shift 3
    daylist "$@" >"$stdout" 2>"$work/want" </dev/null
    want_status=$?
    for limit in $(seq 0 60); do
        ALLOC_FAULTS=$limit bash "$tests_dir/with_faults.sh" "$preload" "$library" \
            daylist "$@" >"$stdout" 2>"$work/err" </dev/null
        status=$?
        if [[ $stdout != /dev/* && -s $stdout ]]; then
            fail "$name, allocation $limit failing: standard output not empty"
        fi
        if cmp -s "$work/err" "$work/want" && [[ $status == "$want_status" ]]; then
            continue
        fi
        if [[ $status == 1 ]] && printf 'out of memory\n' | cmp -s - "$work/err"; then
            failed=$((failed + 1))
            continue
        fi
        fail "$name, allocation $limit failing: status $status, standard error:"
        head -c 600 "$work/err" | cat -A
        echo
    done
    echo "$name: status $want_status; out of memory under $failed of the 61 limits"
    [[ $allocates == no || $failed -gt 0 ]] || fail "$name: no limit ran out of memory"
}

kind "the usage text" yes "$work/out" -h
kind "a missing value" yes "$work/out" -lang
kind "a malformed integer, quoted" yes "$work/out" -n "$quoted"
kind "an unknown flag" yes "$work/out" -x
kind "a write error" no /dev/full -n 3
finish "every message whole or out of memory"
