#!/bin/bash
# SPDX-License-Identifier: MIT
# A release is the commit that first sets its version in CMakeLists.txt,
# with its NEWS.md entry: NEWS.md keeps each release's heading, its date
# among it, as that commit wrote it, and the version being made has its
# entry too. A tag vX.Y.Z, where a repository has one (a clone of main has
# none), is annotated and on that commit. Outside a git checkout (an
# unpacked source tarball) there is no history to read, and it is skipped.
# A checkout of another user's is read all the same: the test only reads.
# usage: news.sh SOURCE_DIR VERSION
source=$1 version=$2
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
# Told without running git, which a build of the tarball must never do.
if [[ ! -e $source/.git ]]; then
    echo "skipped: not the top of a git checkout, so no history to read"
    exit 77
fi
grep -q "^## $version (" "$source/NEWS.md" || fail "NEWS.md has no entry for $version"
git() { command git -c safe.directory="$source" -C "$source" "$@"; }
history=$(git log --reverse --format=%H -- CMakeLists.txt 2>&1) ||
    { echo "git cannot read the history of $source: $history"; exit 1; }
released=()
while read -r commit; do
    release=$(git show "$commit:CMakeLists.txt" | sed -n 's/.*project(daylist VERSION \([0-9.]*\).*/\1/p')
    [[ -z $release || " ${released[*]} " == *" $release "* ]] && continue
    released+=("$release")
    then=$(git show "$commit:NEWS.md" 2>/dev/null | grep "^## $release (")
    # The first release had no NEWS.md yet.
    [[ -z $then ]] || [[ $(grep "^## $release (" "$source/NEWS.md") == "$then" ]] ||
        fail "NEWS.md's heading for $release is not the one its release commit ${commit:0:12} wrote: $then"
    git rev-parse -q --verify "refs/tags/v$release" >/dev/null || continue
    [[ $(git cat-file -t "v$release") == tag ]] || fail "v$release is not an annotated tag"
    [[ $(git rev-parse "v$release^{commit}") == "$commit" ]] ||
        fail "v$release is not on its release commit ${commit:0:12}"
done <<<"$history"
((${#released[@]} > 0)) || fail "no commit sets a version in CMakeLists.txt"
finish "${#released[@]} releases, each NEWS heading as its release commit wrote it"
