#!/bin/bash
# SPDX-License-Identifier: MIT
# Writes printable_ranges.h from the Unicode data package pinned, version and
# checksum, in tools/unicode/package-lock.json; installs it there when missing.
# Given a file, replaces it only with a whole new table, so that a failure
# leaves the committed one as it was; else writes the table to standard
# output.
# usage: tools/gen-printable-ranges.sh [printable_ranges.h]
set -euo pipefail
here=$(cd "$(dirname "$0")/unicode" && pwd)
if ! (cd "$here" && npm ls --silent >/dev/null 2>&1); then
    npm ci --prefix "$here" --no-audit --no-fund --loglevel=error >&2 ||
        { echo "gen-printable-ranges.sh: npm could not install the pinned Unicode data (npm ci in $here)" >&2; exit 1; }
fi
if (($# == 0)); then
    node "$here/gen_printable_ranges.mjs"
    exit
fi
new=$(mktemp "$1.XXXXXX")
trap 'rm -f "$new"' EXIT
node "$here/gen_printable_ranges.mjs" >"$new" ||
    { echo "gen-printable-ranges.sh: the generator failed; $1 is as it was" >&2; exit 1; }
chmod --reference="$1" "$new" 2>/dev/null || chmod 644 "$new"
mv "$new" "$1"
