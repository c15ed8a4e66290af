#!/bin/bash
# SPDX-License-Identifier: MIT
# Writes printable_ranges.h from the Unicode data package pinned, version and
# checksum, in tools/unicode/package-lock.json; installs it there when missing.
# usage: tools/gen-printable-ranges.sh > printable_ranges.h
set -euo pipefail
here=$(cd "$(dirname "$0")/unicode" && pwd)
if ! (cd "$here" && npm ls --silent >/dev/null 2>&1); then
    npm ci --prefix "$here" --no-audit --no-fund --silent >&2
fi
node "$here/gen_printable_ranges.mjs"
