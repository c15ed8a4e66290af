#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a command with the clock pinned at an instant, preloading libfaketime
# after whatever LD_PRELOAD already holds. The clock starts there and runs on.
# An instant given as @EPOCH is read as seconds since the epoch, so that no
# time zone can shift it (faketime(1) turns its argument into local time).
# One given as "@YYYY-MM-DD HH:MM:SS" is a local time in the command's TZ: it
# reaches instants before 1970, which the epoch form cannot write. One
# given as EPOCH.FRACTION, without @, stops the clock at that instant.
# DAYLIST_FAKETIME names the library, the one of the tests' architecture,
# as the build found it.
# The command runs as the child of a preloaded bash that waits for it and
# exits with its status (128 + N for a death by signal N). That bash makes
# the library's shared memory and removes it on its normal exit; the
# command only attaches to it, so one killed by SIGPIPE leaves nothing
# behind in /dev/shm.
# usage: pinned.sh INSTANT COMMAND [ARG...]
set -eu
instant=$1
shift
format=()
[[ $instant =~ ^@?[0-9.]+$ ]] && format=(FAKETIME_FMT=%s)
exec env "LD_PRELOAD=${LD_PRELOAD:+$LD_PRELOAD }$DAYLIST_FAKETIME" "${format[@]}" \
    "FAKETIME=$instant" bash -c '"$@"; exit $?' pinned "$@"
