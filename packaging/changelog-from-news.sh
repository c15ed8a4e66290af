#!/bin/bash
# SPDX-License-Identifier: MIT
# Writes NEWS.md's entries as a Debian changelog, the form the package's
# changelog.gz must take. Each entry's date comes from its heading, never from
# the clock, so the same NEWS.md always gives the same bytes.
# usage: changelog-from-news.sh NEWS.md "NAME <ADDRESS>" > changelog
set -euo pipefail
awk -v maintainer="$2" '
    function close_entry(stamp) {
        if (version == "") return
        ("LC_ALL=C date -u -R -d \"" date "\"") | getline stamp
        printf "\n -- %s  %s\n", maintainer, stamp
    }
    /^## [0-9]+\.[0-9]+\.[0-9]+ \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9] UTC\)$/ {
        close_entry()
        if (version != "") print ""
        version = $2
        date = substr($0, length("## " version " (") + 1, length("YYYY-MM-DD HH:MM UTC"))
        printf "daylist (%s) unstable; urgency=medium\n\n", version
    }
    version != "" && /^- / { print "  * " substr($0, 3) }
    version != "" && /^  / { print "    " substr($0, 3) }
    END { close_entry() }' "$1"
