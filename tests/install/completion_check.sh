#!/bin/bash
# SPDX-License-Identifier: MIT
# tools/gen-completions.sh --check passes on completions that hold what the
# option table says, and fails, naming the file, on a stale one: in a copy
# of the script and the completions, one of them changed between its
# marker lines.
# usage: completion_check.sh SOURCE_DIR OPTION_TABLE
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
mkdir "$work/tools"
cp "$1/tools/gen-completions.sh" "$work/tools/"
cp -r "$1/completion" "$work/"
bash "$work/tools/gen-completions.sh" --check "$2" >"$work/fresh.out" 2>&1 ||
    fail "the committed completions failed the check: $(cat "$work/fresh.out")"
for file in daylist.bash _daylist daylist.fish; do
    cp "$1/completion/$file" "$work/completion/$file.committed"
    # The line after the first marker, the table's first, dropped.
    awk 'drop { drop = 0; next } { print } /option table/ && !seen++ { drop = 1 }' \
        "$work/completion/$file.committed" >"$work/completion/$file"
    cmp -s "$work/completion/$file" "$work/completion/$file.committed" && fail "$file: nothing to make stale"
    said=$(bash "$work/tools/gen-completions.sh" --check "$2" 2>&1) && fail "a stale $file passed the check"
    [[ $said == *"completion/$file differs from what tools/gen-completions.sh writes"* ]] ||
        fail "with a stale $file the check said: $said"
    cmp -s "$work/completion/$file" "$work/completion/$file.committed" && fail "the check rewrote $file"
    mv "$work/completion/$file.committed" "$work/completion/$file"
done
finish "the check passes the committed completions and fails each stale one"
