#!/bin/bash
# SPDX-License-Identifier: MIT
# Writes NEWS.md's entries as debian/changelog (FORM debian) or the spec's
# %changelog (rpm), each dated by its heading, never by the clock.
# usage: changelog.sh debian|rpm NEWS.md "NAME <ADDRESS>" > changelog
set -euo pipefail
awk -v form="$1" -v maintainer="$3" '
    function stamp(format, out) {
        ("LC_ALL=C date -u -d \"" date "\" +\"" format "\"") | getline out
        return out
    }
    function close_entry() {
        if (version != "" && form == "debian") printf "\n -- %s  %s\n", maintainer, stamp("%a, %d %b %Y %H:%M:%S +0000")
    }
    /^## [0-9]+\.[0-9]+\.[0-9]+ \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9] UTC\)$/ {
        close_entry()
        if (version != "") print ""
        version = $2
        date = substr($0, length("## " version " (") + 1, length("YYYY-MM-DD HH:MM UTC"))
        if (form == "debian") printf "daylist (%s) unstable; urgency=medium\n\n", version
        else printf "* %s %s - %s-1\n", stamp("%a %b %d %Y"), maintainer, version
    }
    form == "rpm" { gsub(/%/, "%%") }
    version != "" && /^- / { print (form == "debian" ? "  * " : "- ") substr($0, 3) }
    version != "" && /^  / { print (form == "debian" ? "    " : "  ") substr($0, 3) }
    END { close_entry() }' "$2"
