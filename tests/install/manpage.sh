#!/bin/bash
# The manual page lints clean, and its OPTIONS section names exactly the
# options the program's usage text lists (plus the help request).
# usage: manpage.sh MANPAGE DAYLIST
set -euo pipefail
page=$1 daylist=$2

warnings=$(groff -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || { echo "groff: $warnings"; exit 1; }
if command -v mandoc >/dev/null; then
    mandoc -T lint -W warning "$page"
fi

# The first word of each tagged paragraph in OPTIONS, without hyphens.
documented=$(awk '/^\.SH /{ inside = ($2 == "OPTIONS") } inside && tagged { print $2 } { tagged = /^\.TP/ }' "$page" |
    sed 's/\\-/-/g; s/^-*//; s/[[^=].*//' | sort | tr '\n' ' ')
accepted=$("$daylist" -h 2>&1 | sed -n 's/^  -\([^ ]*\).*/\1/p' | sort | tr '\n' ' ')
expected=$(printf '%s\n' $accepted h | sort | tr '\n' ' ')
if [[ $documented != "$expected" ]]; then
    echo "manual documents: $documented"
    echo "program accepts:  $expected"
    exit 1
fi
echo "manual lints clean and documents: $documented"
