#!/bin/bash
# SPDX-License-Identifier: MIT
# The program's link asks for --as-needed itself: Debian's GCC passes it
# by default, but clang and other distributions' GCC do not, and without it
# the program would load the C++ runtime it does not use.
# usage: link_flags.sh BUILD_DIR
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
link=$(cat "$1/CMakeFiles/daylist.dir/link.txt" 2>/dev/null ||
    awk '/^build daylist:/ { found = 1 } found && /LINK_FLAGS/ { print; exit }' "$1/build.ninja" 2>/dev/null)
[[ -n $link ]] || fail "no link command for daylist in $1"
[[ $link == *"-Wl,--as-needed"* ]] || fail "the link command lacks -Wl,--as-needed: $link"
finish "the program links with --as-needed"
