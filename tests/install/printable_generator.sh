#!/bin/bash
# SPDX-License-Identifier: MIT
# The printable table's generator, given the table, keeps it as it was when
# npm cannot install the Unicode data, and says so; and when node fails
# after npm has installed it, halfway through the table.
# usage: printable_generator.sh SOURCE_DIR
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
mkdir -p "$work/tools/unicode" "$work/bin"
cp "$1/tools/gen-printable-ranges.sh" "$work/tools/"
cp "$1/tools/unicode/package.json" "$1/tools/unicode/package-lock.json" "$work/tools/unicode/"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/npm"
chmod +x "$work/bin/npm"
printf 'the committed table\n' >"$work/table.h"
said=$(PATH="$work/bin:$PATH" bash "$work/tools/gen-printable-ranges.sh" "$work/table.h" 2>&1) &&
    fail "it succeeded without the data"
[[ $(cat "$work/table.h") == "the committed table" ]] || fail "the table changed: $(head -c 200 "$work/table.h")"
[[ $said == *"npm could not install the pinned Unicode data"* ]] || fail "it said: $said"
[[ $(find "$work" -maxdepth 1 -name 'table.h?*') == "" ]] || fail "it left a file beside the table"

# npm succeeds; node writes half a table, then fails.
printf '#!/bin/sh\nexit 0\n' >"$work/bin/npm"
printf '#!/bin/sh\necho "static constexpr half"\nexit 1\n' >"$work/bin/node"
chmod +x "$work/bin/npm" "$work/bin/node"
said=$(PATH="$work/bin:$PATH" bash "$work/tools/gen-printable-ranges.sh" "$work/table.h" 2>&1) &&
    fail "it succeeded with a generator that failed"
[[ $(cat "$work/table.h") == "the committed table" ]] || fail "a failed generator changed the table: $(head -c 200 "$work/table.h")"
[[ $said == *"the generator failed; $work/table.h is as it was"* ]] || fail "with a failed generator it said: $said"
[[ $(find "$work" -maxdepth 1 -name 'table.h?*') == "" ]] || fail "a failed generator left a file beside the table"
finish "a failed install or generation keeps the table and says why"
