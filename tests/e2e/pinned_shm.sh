#!/bin/bash
# SPDX-License-Identifier: MIT
# The pinned clock leaves nothing in /dev/shm, even when a stale pair of
# libfaketime's files stands there for the process number of pinned.sh and
# the command is ended by SIGPIPE; and it runs where a killed run left the
# shared memory without its semaphore for every third of the next process
# numbers, leaving those files as they were. It runs in a /dev/shm and
# process numbers of its own, in mount and PID namespaces (with the
# latter's /proc, which LeakSanitizer reads), so that the machine's are
# never touched; without the rights for them it is skipped.
# usage: pinned_shm.sh DAYLIST
daylist=$1
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
namespaces=(unshare --mount --pid --fork --mount-proc)
[[ $EUID == 0 ]] || namespaces+=(--map-root-user)
if ! "${namespaces[@]}" true 2>/dev/null; then
    echo "skipped: a /dev/shm of its own needs mount and PID namespaces, which may not be made here"
    exit 77
fi
# Mounts in the namespace are private to it: unshare makes them so.
# shellcheck disable=SC2016  # expanded by the shell in the namespace
left=$("${namespaces[@]}" bash -c '
    mount -t tmpfs tmpfs /dev/shm || exit 1
    for _ in 1 2 3; do
        bash -c "touch /dev/shm/{sem.faketime_sem_,faketime_shm_}\$\$
            exec bash \"\$0\" @$DAYLIST_SUNDAY \"\$1\" -n 100000" "$1" "$2" | head -n 1
    done
    echo "pairs: $(ls /dev/shm | grep -c .)"
    next=$(sh -c "echo \$\$")
    # Made by the shell itself, so that no process takes a number meanwhile;
    # every third number, so that the script'"'"'s own number and its child'"'"'s
    # are not stale together.
    for ((pid = next; pid <= next + 120; pid += 3)); do : >"/dev/shm/faketime_shm_$pid"; done
    for _ in 1 2 3; do bash "$1" @$DAYLIST_SUNDAY "$2" -n 1 || echo "status $?"; done
    echo "after: $(ls /dev/shm | grep -c .)"' shm "$tests_dir/pinned.sh" "$daylist" 2>&1) ||
    fail "could not run in a /dev/shm of its own"
want="$(printf '2026-12-27 w52 Sun  \n%.0s' 1 2 3)
pairs: 6
$(printf '2026-12-27 w52 Sun  \n%.0s' 1 2 3)
after: 47"
[[ $left == "$want" ]] ||
    fail "runs beside stale files wrote, and left in /dev/shm, other than the stale files alone:"$'\n'"$left"
finish "pinned.sh ran beside stale files and left nothing in /dev/shm"
