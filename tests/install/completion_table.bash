# SPDX-License-Identifier: MIT
# Sourced by the bash and fish completion checks: holds a shell's completion
# to the table the three shells share (completion_rows.sh).

# check_completion_table DAYLIST OFFERS FORM [LABEL]: runs OFFERS LINE, which prints
# the words offered at the end of LINE, a line each, for every row of the
# table, and compares them with the row in the table's form: the values
# alone after NAME=, and a NAME= offered beside a name as that name. FORM
# says what the shell must offer after NAME=: "values" alone (bash where
# "=" breaks words), or "whole" words NAME=VALUE (bash where it does not,
# fish), whose NAME= is then required and taken off. Prints each row that
# differs (LABEL after its line) and returns 1 if any did.
check_completion_table() {
    local daylist=$1 offers=$2 form=$3 label=${4:-} line want last name got status=0
    while IFS='|' read -r line want; do
        [[ -z $line || $line == '#'* ]] && continue
        last=${line##* }
        name=${last%%=*}=
        got=$("$offers" "$line" | while IFS= read -r word; do
            if [[ $last == *=* && $form == whole ]]; then
                if [[ $word == "$name"* ]]; then word=${word#"$name"}; else word="($word without $name)"; fi
            fi
            printf '%s\n' "${word%=}"
        done | LC_ALL=C sort -u | tr '\n' ' ')
        if [[ ${got% } != "$want" ]]; then
            echo "$line<TAB>$label: got [${got% }], expected [$want]"
            status=1
        fi
    done < <(bash "${BASH_SOURCE[0]%/*}/completion_rows.sh" "$daylist")
    ((status == 0)) || echo "(an option added to the table? bash tools/gen-completions.sh writes completion/ anew)"
    return $status
}
