#!/bin/bash
# SPDX-License-Identifier: MIT
# The installed fish completion, loaded by fish from the vendor folder it is
# installed in, as `complete -C` shows it: option names with descriptions,
# the values of -lang and -week-headings=, and nothing after the options end;
# then every row of the table the three shells share. All of it with "?"
# globbing in patterns and without (fish 4 has qmark-noglob on by default,
# fish 3 off).
# usage: completion_fish.sh PREFIX DAYLIST (DAYLIST: the program, whose options the table lists)
prefix=$1 daylist=$2
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
script=$prefix/share/fish/vendor_completions.d/daylist.fish
home=$work/home  # fish writes its history and variables under HOME
mkdir "$home"

features=
complete_line() {  # complete_line LINE: fish's completions at the end of LINE, a line each
    XDG_DATA_DIRS=$prefix/share HOME=$home fish --no-config --features "$features" \
        -c 'source $argv[1]; complete -C $argv[2]' "$script" "$1"
}

expect() {  # expect LINE MATCHES: the words fish offers at the end of LINE, sorted
    local got
    got=$(complete_line "$1" | cut -f 1 | sort | tr '\n' ' ')
    got=${got% }
    [[ $got == "$2" ]] || fail "$1<TAB> ($features): got [$got], expected [$2]"
}

# fish 4 also offers, by a looser matching of its own, option names that
# merely contain the word at the cursor (--lang for -la); what the user is
# shown first, and what the completion offers, begins with that word.
# Every name of the table's first row, which lists them all.
names=$(bash "$(dirname "$0")/completion_rows.sh" "$daylist" | head -n 1 | cut -d '|' -f 2 | wc -w)
offers() {
    local word=${1##* } offered
    complete_line "$1" | cut -f 1 | while IFS= read -r offered; do
        [[ $offered == "$word"* ]] && printf '%s\n' "$offered"
    done
}
# shellcheck source=completion_table.bash
source "$(dirname "$0")/completion_table.bash"
for features in qmark-noglob no-qmark-noglob; do
    # What the shared table below cannot say: the whole word fish offers after
    # NAME=, which the table cuts to the value.
    expect "daylist --lang=" "--lang=en --lang=fi"
    expect "daylist -week-headings=" "-week-headings=false -week-headings=true"

    # Each option comes with its description.
    descriptions=$(complete_line 'daylist -' | grep -c $'\t.')
    [[ $descriptions == "$names" ]] || fail "options with a description ($features): $descriptions of $names"

    # The shared table, from the words fish offers (their descriptions cut off).
    check_completion_table "$daylist" offers whole " (fish --features $features)" ||
        fail "the shared table, with $features"
done
finish "fish completes daylist as expected"
