#!/bin/bash
# SPDX-License-Identifier: MIT
# The installed fish completion, loaded by fish from the vendor folder it is
# installed in, as `complete -C` shows it: option names with descriptions,
# the values of -lang and -week-headings=, and nothing after the options end;
# then every row of the table the three shells share.
# usage: completion_fish.sh PREFIX
set -uo pipefail
prefix=$1
script=$prefix/share/fish/vendor_completions.d/daylist.fish
home=$(mktemp -d)  # fish writes its history and variables under HOME
trap 'rm -rf "$home"' EXIT
failures=0

complete_line() {  # complete_line LINE: fish's completions at the end of LINE, a line each
    XDG_DATA_DIRS=$prefix/share HOME=$home fish --no-config \
        -c 'source $argv[1]; complete -C $argv[2]' "$script" "$1"
}

expect() {  # expect LINE MATCHES: the words fish offers at the end of LINE, sorted
    local got
    got=$(complete_line "$1" | cut -f 1 | LC_ALL=C sort | tr '\n' ' ')
    got=${got% }
    if [[ $got != "$2" ]]; then
        echo "$1<TAB>: got [$got], expected [$2]"
        failures=1
    fi
}

# What the shared table below cannot say: the whole word fish offers after
# NAME=, which the table cuts to the value.
expect "daylist --lang=" "--lang=en --lang=fi"
expect "daylist -week-headings=" "-week-headings=false -week-headings=true"

# Each option comes with its description.
descriptions=$(complete_line 'daylist -' | grep -c $'\t.')
[[ $descriptions == 10 ]] || { echo "options with a description: $descriptions of 10"; failures=1; }

# The shared table, from the words fish offers (their descriptions cut off).
offers() { complete_line "$1" | cut -f 1; }
# shellcheck source=completion_table.bash
source "$(dirname "$0")/completion_table.bash"
check_completion_table offers || failures=1
[[ $failures == 0 ]] && echo "fish completes daylist as expected"
exit $failures
