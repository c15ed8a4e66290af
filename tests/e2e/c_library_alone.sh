#!/bin/bash
# SPDX-License-Identifier: MIT
# The program loads the C library alone: nothing of the C++ runtime, whose
# loading would be most of a run's start-up.
# usage: c_library_alone.sh PROGRAM
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
needs_c_library_alone "$1" "the built"
finish "$1 loads the C library alone"
