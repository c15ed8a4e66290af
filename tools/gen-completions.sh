#!/bin/bash
# SPDX-License-Identifier: MIT
# Writes the option table of options.h into each shell's completion, between
# its marker lines: the names with one hyphen and two, which take a value,
# the values, the descriptions with their defaults. With --check it changes
# nothing and fails, naming each file that differs. OPTION_TABLE is a built
# tools/option_table.cpp; else c++ compiles it here.
# usage: tools/gen-completions.sh [--check] [OPTION_TABLE]
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
check=false
[[ ${1-} == --check ]] && { check=true; shift; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
program=${1-}
if [[ -z $program ]]; then
    program=$tmp/option_table
    "${CXX:-c++}" -std=c++20 -I"$source" -o "$program" "$source/tools/option_table.cpp"
fi
"$program" >"$tmp/table"
# The help request is the scan's own, beside the table.
printf 'h\thelp\t\t\twrite the usage text and exit\nhelp\thelp\t\t\twrite the usage text and exit\n' \
    >>"$tmp/table"

# Each shell's part, from the table's lines: NAME KIND DEFAULT VALUES HELP;
# takes lists the options that take a value.
takes=$(awk -F "\t" '$2 == "integer" || $2 == "text" { printf " -%s --%s", $1, $1 }' "$tmp/table")
table() { awk -F "\t" -v takes="${takes# }" -f - "$tmp/table"; }
table >"$tmp/bash" <<'AWK'
function both(name) { return "-" name " --" name }
{ options = options " " both($1); if ($2 == "boolean") options = options " " both($1 "=") }
$4 != "" { values = values sprintf("    %s) values=\"%s\" ;;\n", $1, $4) }
END {
    printf "_daylist_table()\n{\n    options=\"%s\"\n    value_options=\" %s \"\n}\n", substr(options, 2), takes
    # Given an option with its one or two hyphens.
    printf "_daylist_values()\n{\n    local name=${1#-}\n    case ${name#-} in\n%s    *) values=\"\" ;;\n    esac\n}\n", values
}
AWK
table >"$tmp/zsh" <<'AWK'
function described(name) {
    text = $5 ($3 != "" ? " (default " $3 ")" : "")
    gsub(/:/, "\\:", text); gsub(/'/, "'\\''", text)
    return "'-" name ":" text "' '--" name ":" text "'"
}
{ options = options "\n  " described($1) }
$4 != "" { values = values " " $1 " '" $4 "'" }
END { printf "options=(%s\n)\nvalue_options=(%s)\nvalues=(%s)\n", options, takes, substr(values, 2) }
AWK
table >"$tmp/fish" <<'AWK'
function quoted(text) { gsub(/'/, "\\'", text); return "'" text "'" }
{
    line = "complete -c daylist -n 'test (__daylist_position) = option' -o " $1 " -l " $1
    if ($2 != "boolean" && $2 != "help") line = line " -x"
    line = line " -d " quoted($5 ($3 != "" ? " (default " $3 ")" : ""))
    if ($4 != "" && $2 != "boolean") line = line " -a " quoted($4)
    entries = entries line "\n"
}
$4 != "" && $2 != "boolean" {
    entries = entries "complete -c daylist -n 'test (__daylist_position) = value; and string match -qr -- \"^--?" $1 "\\$\" (commandline -opc)[-1]' -a " quoted($4) "\n"
}
$2 == "boolean" {
    entries = entries "complete -c daylist -n 'test (__daylist_position) = option; and string match -qr -- \"^--?" $1 "=\" (commandline -ct)' -a '(string replace -r -- \"=.*\" \"\" (commandline -ct))=(string split \" \" \"" $4 "\")'\n"
}
END { printf "function __daylist_takes_value\n    contains -- $argv[1] %s\nend\n%s", takes, entries }
AWK

# Each file with its part between the markers replaced.
status=0
for pair in bash:daylist.bash zsh:_daylist fish:daylist.fish; do
    file=$source/completion/${pair#*:}
    awk -v part="$tmp/${pair%%:*}" '
        /^# The option table, as tools\/gen-completions.sh writes it/ { print; while ((getline line < part) > 0) print line; skip = 1; next }
        /^# The end of the option table\.$/ { skip = 0 }
        !skip' "$file" >"$tmp/new"
    grep -q '^# The end of the option table\.$' "$tmp/new" ||
        { echo "gen-completions.sh: completion/${pair#*:} lacks its marker lines" >&2; exit 1; }
    cmp -s "$file" "$tmp/new" && continue
    if $check; then
        echo "completion/${pair#*:} differs from what tools/gen-completions.sh writes from the option table in options.h: run it"
        diff -u "$file" "$tmp/new" | head -n 40
        status=1
    else
        cat "$tmp/new" >"$file"
        echo "wrote completion/${pair#*:}"
    fi
done
exit "$status"
