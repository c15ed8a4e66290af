#!/bin/bash
# SPDX-License-Identifier: MIT
# tools/dist.sh makes the source tarball only at the top of a git checkout
# with a commit: in an unpacked tarball inside another checkout, outside any
# or in a checkout with no commit, it says why, fails and leaves nothing, so
# that it never packages another repository's commit. Skipped outside a git
# checkout (an unpacked source tarball), whose build must never run git.
# usage: dist.sh SOURCE_DIR
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
if [[ ! -e $1/.git ]]; then
    echo "skipped: not the top of a git checkout (a build of the source tarball runs no git)"
    exit 77
fi
git init -q "$work/other" && git init -q "$work/no-commit"
git -C "$work/other" -c user.name=test -c user.email=test@example.org commit -q --allow-empty -m other
mkdir -p "$work/other/daylist-1.0" "$work/alone/daylist-1.0"
for source in "$work/other/daylist-1.0" "$work/alone/daylist-1.0" "$work/no-commit"; do
    said=$(bash "$1/tools/dist.sh" "$source" "$work/out" daylist-1.0 2>&1)
    status=$?
    [[ $status == 1 && $said == *"dist: $source is not the top of a git checkout with a commit"* ]] ||
        fail "$source: status $status, and it said: $said"
    [[ ! -e $work/out ]] || { fail "$source: it made $work/out"; rm -rf "$work/out"; }
done
finish "dist refuses inside another checkout, outside any and before a commit, and leaves nothing"
