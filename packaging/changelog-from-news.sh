#!/bin/bash
# SPDX-License-Identifier: MIT
# Writes NEWS.md's entries as a Debian changelog, the form the package's
# changelog.gz must take. Each entry's date comes from its heading, never from
# the clock, so the same NEWS.md always gives the same bytes.
# usage: changelog-from-news.sh NEWS.md "NAME <ADDRESS>" > changelog
set -euo pipefail
news=$1 maintainer=$2

entry_open=0
close_entry() {
    if ((entry_open)); then
        printf '\n -- %s  %s\n' "$maintainer" "$(LC_ALL=C date -u -R -d "$date")"
    fi
}
while IFS= read -r line; do
    if [[ $line =~ ^##\ ([0-9]+\.[0-9]+\.[0-9]+)\ \(([0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}\ UTC)\)$ ]]; then
        close_entry
        ((entry_open)) && echo
        version=${BASH_REMATCH[1]} date=${BASH_REMATCH[2]} entry_open=1
        printf 'daylist (%s) unstable; urgency=medium\n\n' "$version"
    elif ((entry_open)) && [[ $line == "- "* ]]; then
        printf '  * %s\n' "${line#- }"
    elif ((entry_open)) && [[ $line == "  "* ]]; then
        printf '    %s\n' "${line#  }"
    fi
done <"$news"
close_entry
