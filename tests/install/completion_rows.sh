#!/bin/bash
# SPDX-License-Identifier: MIT
# The rows of the table the three shells' completions are held to: first
# every option name the program accepts, with one hyphen and with two, as
# its usage text lists them (and the help request), and what follows each
# option, by whether the usage text gives it a value; then the rows of
# completion_cases.txt.
# usage: completion_rows.sh DAYLIST
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
names=$({ usage_options "$1"; printf '%s\n' h help; } | sort -u)
[[ -n $names ]] || { echo "completion_rows.sh: $1 -h lists no option" >&2; exit 1; }
one=$(sed 's/^/-/' <<<"$names")
two=$(sed 's/^/--/' <<<"$names")
every=$(printf '%s\n' "$one" "$two" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
echo "daylist -|$every"
echo "daylist --|$(LC_ALL=C sort <<<"$two" | tr '\n' ' ' | sed 's/ $//')"
# The word after an option that takes a value (the usage text gives it a
# type) is that value, whatever it holds, and every option follows it; a
# boolean option takes no value, so every option follows it at once, the
# next word is an operand, after which nothing is offered, and its NAME=
# offers false and true.
booleans=$(usage_options "$1" boolean)
for name in $(usage_options "$1"); do
    if grep -qxF "$name" <<<"$booleans"; then
        echo "daylist -$name -|$every"
        echo "daylist -$name x -|"
        echo "daylist -$name=|false true"
        echo "daylist --$name=|false true"
    else
        echo "daylist -$name -|"
        echo "daylist --$name -|"
        echo "daylist -$name x -|$every"
    fi
done
grep -v '^#' "$(dirname "$0")/completion_cases.txt"
