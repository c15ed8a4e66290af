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
# The command runs preloaded as the child of this script, which waits for
# it and exits with its status (128 + N for a death by signal N). The
# command makes the library's shared memory under its process number and
# removes it on a normal exit; its own children attach to it. One ended by
# a signal (SIGPIPE, say) leaves the pair behind: this script then removes
# the pair named for its child that was not there before the child
# started, and nothing else, whatever stood in /dev/shm before.
# usage: pinned.sh INSTANT COMMAND [ARG...]
set -eu
instant=$1
shift
format=()
[[ $instant =~ ^@?[0-9.]+$ ]] && format=(FAKETIME_FMT=%s)
# What stands there before the child starts is never the child's.
before=$(cd /dev/shm 2>/dev/null && ls -a)
# libfaketime makes its pair under the child's process number, and cannot
# start (it exits 1) where a killed run left the shared memory of that
# number without its semaphore. A child given such a number passes it over:
# it runs this script again, whose child has a number of its own.
(
    if [[ -e /dev/shm/faketime_shm_$BASHPID && ! -e /dev/shm/sem.faketime_sem_$BASHPID ]]; then
        bash "$0" "$instant" "$@"
        exit
    fi
    exec env "LD_PRELOAD=${LD_PRELOAD:+$LD_PRELOAD }$DAYLIST_FAKETIME" "${format[@]}" "FAKETIME=$instant" "$@"
) <&0 &
child=$!
status=0
wait "$child" || status=$?
for name in "sem.faketime_sem_$child" "faketime_shm_$child"; do
    [[ -e /dev/shm/$name ]] && ! grep -qxF "$name" <<<"$before" && rm -f "/dev/shm/$name"
done
exit "$status"
