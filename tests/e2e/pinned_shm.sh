#!/bin/bash
# SPDX-License-Identifier: MIT
# The pinned clock leaves nothing in /dev/shm, even when a stale pair of
# libfaketime's files stands there for the process number of pinned.sh and
# the command is ended by SIGPIPE. It runs in a /dev/shm of its own, in a
# mount namespace, so that the machine's is never touched; without the
# rights for one it is skipped.
# usage: pinned_shm.sh DAYLIST
daylist=$1
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
if ! unshare --mount --map-root-user true 2>/dev/null && ! { [[ $EUID == 0 ]] && unshare --mount true; }; then
    echo "skipped: a /dev/shm of its own needs a mount namespace, which may not be made here"
    exit 77
fi
as_root=()
[[ $EUID == 0 ]] || as_root=(--map-root-user)
# shellcheck disable=SC2016  # expanded by the shell in the namespace
left=$(unshare --mount "${as_root[@]}" bash -c '
    mount --make-rprivate / && mount -t tmpfs tmpfs /dev/shm || exit 1
    for _ in 1 2 3; do
        bash -c "touch /dev/shm/{sem.faketime_sem_,faketime_shm_}\$\$
            exec bash \"\$0\" @$DAYLIST_SUNDAY \"\$1\" -n 100000" "$1" "$2" | head -n 1
    done
    cd /dev/shm && ls | grep -c .' shm "$tests_dir/pinned.sh" "$daylist") ||
    fail "could not run in a /dev/shm of its own"
[[ $left == "$(printf '2026-12-27 w52 Sun  \n%.0s' 1 2 3)"$'\n'6 ]] ||
    fail "three runs wrote and left in /dev/shm (the three stale pairs alone should stand): $left"
finish "pinned.sh left nothing in /dev/shm"
