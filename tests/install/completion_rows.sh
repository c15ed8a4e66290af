#!/bin/bash
# SPDX-License-Identifier: MIT
# The rows of the table the three shells' completions are held to: first
# every option name the program accepts, with one hyphen and with two, as
# its usage text lists them (and the help request), then the rows of
# completion_cases.txt.
# usage: completion_rows.sh DAYLIST
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
names=$({ usage_options "$1"; printf '%s\n' h help; } | sort -u)
[[ -n $names ]] || { echo "completion_rows.sh: $1 -h lists no option" >&2; exit 1; }
one=$(sed 's/^/-/' <<<"$names")
two=$(sed 's/^/--/' <<<"$names")
echo "daylist -|$(printf '%s\n' "$one" "$two" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')"
echo "daylist --|$(LC_ALL=C sort <<<"$two" | tr '\n' ' ' | sed 's/ $//')"
grep -v '^#' "$(dirname "$0")/completion_cases.txt"
