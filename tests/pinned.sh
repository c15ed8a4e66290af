#!/bin/bash
# Runs a command with the clock pinned at an instant, preloading libfaketime.
# The instant is given, and read, as seconds since the epoch, so that no
# time zone can shift it (faketime(1) turns its argument into local time).
# usage: pinned.sh @EPOCH COMMAND [ARG...]
set -eu
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)
instant=$1
shift
exec env "LD_PRELOAD=$libfaketime" FAKETIME_FMT=%s "FAKETIME=$instant" "$@"
