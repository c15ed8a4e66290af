#!/bin/bash
# SPDX-License-Identifier: MIT
# The installed bash completion, found by bash-completion's own loader, offers
# the option names, the values of -lang and -week-headings=, file names after
# a redirection, and nothing once the options have ended.
# usage: completion_bash.sh PREFIX DAYLIST (DAYLIST: the program, whose options the table lists)
prefix=$1 daylist=$2
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
# A home of its own: bash-completion reads the user's completions there
# first, and the test must not depend on whether HOME is set at all.
export HOME=$work/home
unset XDG_DATA_HOME BASH_COMPLETION_USER_DIR
mkdir "$HOME"
# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
export XDG_DATA_DIRS=$prefix/share
__load_completion daylist || { echo "bash-completion's loader found no completion"; exit 1; }

registered=$(complete -p daylist)
[[ $registered == "complete -F _daylist daylist" ]] || fail "registered as: $registered"

# Outside a real completion compopt cannot run; this records what was asked.
# shellcheck disable=SC2317  # called by the completion function
compopt() {
    local IFS=' '
    asked+=${asked:+ }$*
}

# Splits COMP_LINE into COMP_WORDS as bash does: at blanks, with each run of
# the other word-break characters a word of its own.
split_words() {
    local line=$1 breaks=${COMP_WORDBREAKS//[[:space:]]/}
    COMP_WORDS=()
    while [[ -n $line ]]; do
        line=${line#"${line%%[![:space:]]*}"}
        [[ -z $line ]] && break
        local word=""
        if [[ -n $breaks && $line == ["$breaks"]* ]]; then
            while [[ -n $line && $line == ["$breaks"]* ]]; do word+=${line:0:1}; line=${line:1}; done
        else
            while [[ -n $line && $line != [[:space:]]* && ( -z $breaks || $line != ["$breaks"]* ) ]]; do
                word+=${line:0:1}
                line=${line:1}
            done
        fi
        COMP_WORDS+=("$word")
    done
    [[ $1 == *[[:space:]] ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
}

# expect LINE REPLIES [OPTIONS]: completing at the end of LINE gives REPLIES
# and asks compopt for OPTIONS.
expect() {
    COMP_LINE="daylist $1"
    COMP_POINT=${#COMP_LINE}
    split_words "$COMP_LINE"
    COMPREPLY=()
    asked=""
    _daylist daylist "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    if [[ "${COMPREPLY[*]}" != "$2" || $asked != "${3:-}" ]]; then
        fail "daylist $1<TAB>: got [${COMPREPLY[*]}]${asked:+ with compopt$asked}, expected [$2]${3:+ with compopt $3}"
    fi
}

# What the shared table below cannot say: the order of the replies, the
# "NAME=" beside a name, and compopt's -o nospace after it.
COMP_WORDBREAKS=$' \t\n"\'><=;|&(:'
expect "-n 3 -w" "-week-headings -week-headings=" "-o nospace"
expect "-week-headings" "-week-headings -week-headings=" "-o nospace"
expect "--w" "--week-headings --week-headings=" "-o nospace"
expect "-lang xx -w" "-week-headings -week-headings=" "-o nospace"
# File names where the shell expects them (from the prefix, so that the
# line needs no quoting whatever folder the prefix is in).
cd "$prefix" || exit 1
expect "> sh" "share" "-o filenames"
expect "-n 3 >sh" "share" "-o filenames"
cd - >/dev/null || exit 1
# Where "=" does not break words, the whole word is completed, with no space
# after a form that ends in "=".
COMP_WORDBREAKS=$' \t\n'
expect "--week-headings=t" "--week-headings=true"
expect "-week-headings=" "-week-headings=false -week-headings=true"
expect "-week-headings" "-week-headings -week-headings=" "-o nospace"
COMP_WORDBREAKS=$' \t\n"\'><=;|&(:'

# offers LINE: the words TAB at the end of LINE offers, a line each.
offers() {
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    split_words "$COMP_LINE"
    COMPREPLY=()
    asked=""
    _daylist daylist "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
}
# shellcheck source=completion_table.bash
source "$(dirname "$0")/completion_table.bash"
# Under both settings of COMP_WORDBREAKS: "=" breaking words, where the
# values alone are offered after NAME=, and not, where whole words are.
for breaks in $' \t\n"\'><=;|&(:' $' \t\n'; do
    COMP_WORDBREAKS=$breaks
    form=whole
    [[ $breaks == *=* ]] && form=values
    check_completion_table "$daylist" offers $form " (COMP_WORDBREAKS $(printf '%q' "$breaks"))" ||
        fail "the shared table (COMP_WORDBREAKS $(printf '%q' "$breaks"))"
done
COMP_WORDBREAKS=$' \t\n"\'><=;|&(:'
# After "daylist -", beside each boolean option (one the usage text gives no
# value type), its NAME= with both hyphens, with no space after.
offers "daylist -" >"$work/offered"
[[ $asked == "-o nospace" ]] || fail "daylist -<TAB>: compopt $asked, expected -o nospace"
for name in $(usage_options "$daylist" boolean); do
    for form in "-$name=" "--$name="; do
        grep -qxF -- "$form" "$work/offered" || fail "daylist -<TAB> does not offer $form"
    done
done
finish "bash completes daylist as expected"
