#!/bin/bash
# SPDX-License-Identifier: MIT
# The manual page lints clean, carries the project's version, and its OPTIONS
# section names exactly the options the program's usage text lists (plus the
# help request).
# usage: manpage.sh MANPAGE DAYLIST VERSION
set -euo pipefail
page=$1 daylist=$2 version=$3
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"

warnings=$(groff -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || { echo "groff: $warnings"; exit 1; }
mandoc -T lint -W warning "$page"
grep -q "^\.TH DAYLIST 1 [0-9-]* \"daylist $version\" " "$page" ||
    { echo "no .TH line with version $version: $(grep '^\.TH' "$page")"; exit 1; }

# The first word of each tagged paragraph in OPTIONS, without hyphens.
documented=$(awk '/^\.SH /{ inside = ($2 == "OPTIONS") } inside && tagged { print $2 } { tagged = /^\.TP/ }' "$page" |
    sed 's/\\-/-/g; s/^-*//; s/[[^=].*//' | sort | tr '\n' ' ')
accepted=$({ usage_options "$daylist"; echo h; } | sort | tr '\n' ' ')
if [[ $documented != "$accepted" ]]; then
    echo "manual documents: $documented"
    echo "program accepts:  $accepted"
    exit 1
fi
for section in SYNOPSIS FILES "SEE ALSO" STANDARDS CAVEATS; do
    grep -q "^\.SH $section\$" "$page" || { echo "no $section section"; exit 1; }
done
echo "manual lints clean and documents: $documented"
