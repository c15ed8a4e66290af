#!/bin/bash
# SPDX-License-Identifier: MIT
# tools/cross.sh given an architecture that no row names stops at its one
# message, with status 2, before it configures anything.
# usage: cross_unknown.sh SOURCE_DIR
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
said=$(bash "$1/tools/cross.sh" bogus "$work/build" 2>&1)
status=$?
[[ $status == 2 ]] || fail "status $status"
[[ $said == "cross.sh: no row of tools/architectures.txt names 'bogus' (one of "*", or its Debian name)" ]] ||
    fail "it said: $said"
[[ ! -e $work/build ]] || fail "it made a build folder"
finish "an unknown architecture is named, alone"
