# SPDX-License-Identifier: MIT
# Sourced by the bash and fish completion checks: holds a shell's completion
# to completion_cases.txt, the table the three shells share.

# check_completion_table OFFERS [LABEL]: runs OFFERS LINE, which prints the
# words offered at the end of LINE, a line each, for every row of the table,
# and compares them with the row in the table's form: the values alone after
# NAME=, and a NAME= offered beside a name as that name. Prints each row that
# differs (LABEL after its line) and returns 1 if any did.
check_completion_table() {
    local offers=$1 label=${2:-} line want last got status=0
    while IFS='|' read -r line want; do
        [[ -z $line || $line == '#'* ]] && continue
        last=${line##* }
        got=$("$offers" "$line" | while IFS= read -r word; do
            [[ $last == *=* ]] && word=${word#*=}
            printf '%s\n' "${word%=}"
        done | LC_ALL=C sort -u | tr '\n' ' ')
        if [[ ${got% } != "$want" ]]; then
            echo "$line<TAB>$label: got [${got% }], expected [$want]"
            status=1
        fi
    done <"${BASH_SOURCE[0]%/*}/completion_cases.txt"
    return $status
}
