#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a program built for another architecture under qemu-user as the tests
# run it natively. Its argv[0] is its file name, as when it is found through
# PATH. The host's LD_PRELOAD (the pinned clock) stays with qemu's own
# process; what is meant for the program itself, a library of its own
# architecture, comes in DAYLIST_TARGET_PRELOAD and DAYLIST_TARGET_LIBRARY_PATH
# and is handed to the emulated process alone: the host's loader would refuse
# it, and say so on standard error, in every host tool on the way.
# usage: emulate.sh EMULATOR [ARG...] -- PROGRAM [ARG...]
set -u
emulator=()
while [[ $1 != -- ]]; do
    emulator+=("$1")
    shift
done
shift
program=$1
shift
guest=(-U LD_PRELOAD -U LD_LIBRARY_PATH)
[[ -n ${DAYLIST_TARGET_PRELOAD:-} ]] && guest+=(-E "LD_PRELOAD=$DAYLIST_TARGET_PRELOAD")
[[ -n ${DAYLIST_TARGET_LIBRARY_PATH:-} ]] &&
    guest+=(-E "LD_LIBRARY_PATH=$DAYLIST_TARGET_LIBRARY_PATH")
exec env -u DAYLIST_TARGET_PRELOAD -u DAYLIST_TARGET_LIBRARY_PATH \
    "${emulator[@]}" "${guest[@]}" -0 "${program##*/}" "$program" "$@"
