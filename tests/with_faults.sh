#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a command with a library of tests/helpers preloaded: write_faults
# (the faults it makes are WRITE_FAULTS's) or alloc_faults (ALLOC_FAULTS's). The
# library is named without its folder, which the loader finds through the
# library path: a path in LD_PRELOAD would be split at a blank. PRELOAD is
# LD_, or DAYLIST_TARGET_ for an emulated program, to which tests/emulate.sh
# hands the library alone.
# usage: with_faults.sh PRELOAD LIBRARY COMMAND [ARG...]
preload=$1 library=$2
shift 2
exec env "${preload}LIBRARY_PATH=${library%/*}" "${preload}PRELOAD=${library##*/}" "$@"
