#!/bin/bash
# SPDX-License-Identifier: MIT
# The manual page lints clean, carries the project's version, and its OPTIONS
# section names exactly the options the program's usage text lists (plus the
# help request); its SYNOPSIS and README's table of options name each too.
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
    echo "edit doc/daylist.1.in: its OPTIONS section documents: $documented"
    echo "the program accepts:                                    $accepted"
    exit 1
fi
# The SYNOPSIS, and README's table of options, name each of them too.
synopsis=$(awk '/^\.SH /{ inside = ($2 == "SYNOPSIS") } inside' "$page" | sed 's/\\-/-/g')
for name in $(usage_options "$daylist"); do
    grep -q -- "-$name\b" <<<"$synopsis" || { echo "edit doc/daylist.1.in: its SYNOPSIS lacks -$name"; exit 1; }
    grep -q "^| \`-$name\`" "$source_dir/README.md" || { echo "edit README.md: its table of options lacks -$name"; exit 1; }
done
for section in SYNOPSIS FILES "SEE ALSO" STANDARDS CAVEATS; do
    grep -q "^\.SH $section\$" "$page" || { echo "no $section section"; exit 1; }
done
echo "manual lints clean and documents: $documented"
