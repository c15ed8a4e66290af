#!/bin/bash
# The bash completion, loaded into a non-interactive bash, completes option
# names and the values of -lang and -week-headings=.
# usage: completion.sh COMPLETION_SCRIPT
set -uo pipefail
# shellcheck source=/dev/null
source "$1"

failures=0
registered=$(complete -p daylist)
if [[ $registered != "complete -F _daylist daylist" ]]; then
    echo "registered as: $registered"
    failures=1
fi

expect() {  # expect LINE REPLIES: completing at the end of LINE gives REPLIES
    COMP_LINE="daylist $1"
    COMP_POINT=${#COMP_LINE}
    read -r -a COMP_WORDS <<<"$COMP_LINE"
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    [[ $COMP_LINE == *" " ]] && COMP_CWORD=${#COMP_WORDS[@]}
    COMPREPLY=()
    _daylist daylist
    if [[ "${COMPREPLY[*]}" != "$2" ]]; then
        echo "daylist $1<TAB>: got [${COMPREPLY[*]}], expected [$2]"
        failures=1
    fi
}

COMP_WORDBREAKS=$' \t\n"\'><=;|&(:'
expect "-la" "-lang"
expect "--la" "--lang"
expect "-lang " "en fi"
expect "--lang f" "fi"
expect "-week-headings=" "true false"
expect "--week-headings=" "true false"
expect "--week-headings=f" "false"
expect "-lang=" "en fi"
expect "-n 3 -w" "-week-headings"
expect "-n " ""
expect "-" "-n -lang -week-headings -help --n --lang --week-headings --help"
expect "--" "--n --lang --week-headings --help"
# Where = does not break words, the whole word is completed.
COMP_WORDBREAKS=$' \t\n'
expect "--week-headings=t" "--week-headings=true"
exit $failures
