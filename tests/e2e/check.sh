#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs daylist as a user does and compares its exit status and both of its
# streams, byte for byte, with what is expected.
#
# usage: check.sh BINDIR EXPECTED STATUS [@EPOCH] [ENV...] -- [ARG...]
#   EXPECTED  path without suffix: EXPECTED.out and EXPECTED.err hold the
#             expected streams; a missing file stands for an empty stream
#   @EPOCH    pins the clock to that instant (seconds since the epoch)
#   ENV       passed to env(1): NAME=VALUE, or -u NAME to unset
set -u
bindir=$1 expected=$2 status=$3
shift 3
clock=()
if [[ ${1:-} == @* ]]; then
    clock=(bash "$(dirname "$0")/../pinned.sh" "$1")
    shift
fi
environment=()
while [[ $# -gt 0 && $1 != -- ]]; do
    environment+=("$1")
    shift
done
shift  # the --

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/empty"

# Found through PATH, so the usage text names it as a user would see it.
env PATH="$bindir:$PATH" "${environment[@]}" "${clock[@]}" daylist "$@" \
    >"$work/out" 2>"$work/err" </dev/null
actual=$?

# DAYLIST_BLESS=1 records the actual streams as the expected ones, for review.
if [[ ${DAYLIST_BLESS:-} == 1 ]]; then
    for stream in out err; do
        if [[ -s $work/$stream ]]; then cp "$work/$stream" "$expected.$stream"; else rm -f "$expected.$stream"; fi
    done
fi

failed=0
if [[ $actual != "$status" ]]; then
    echo "exit status $actual, expected $status"
    failed=1
fi
for stream in out err; do
    want="$expected.$stream"
    [[ -f $want ]] || want="$work/empty"
    if ! cmp -s "$want" "$work/$stream"; then
        echo "standard $stream differs from $want:"
        diff <(cat -A "$want") <(cat -A "$work/$stream") | head -20
        failed=1
    fi
done
exit $failed
