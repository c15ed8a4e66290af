#!/bin/bash
# SPDX-License-Identifier: MIT
# Every release is an annotated tag vX.Y.Z on the commit that makes it, and
# NEWS.md keeps each release's heading, its date among it, as the tag has
# it; the version being made has its entry too. Outside a git checkout (an
# unpacked source tarball) there are no tags to read, and it is skipped.
# usage: news.sh SOURCE_DIR VERSION
source=$1 version=$2
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
# Told without running git, which a build of the tarball must never do.
if [[ ! -e $source/.git ]]; then
    echo "skipped: not the top of a git checkout, so no tags to read"
    exit 77
fi
grep -q "^## $version (" "$source/NEWS.md" || fail "NEWS.md has no entry for $version"
tags=$(git -C "$source" tag -l 'v[0-9]*.[0-9]*.[0-9]*')
for tag in $tags; do
    [[ $(git -C "$source" cat-file -t "$tag") == tag ]] || fail "$tag is not an annotated tag"
    release=${tag#v}
    [[ $(git -C "$source" show "$tag:CMakeLists.txt" | grep -o "project(daylist VERSION [0-9.]*") == \
        "project(daylist VERSION $release" ]] || fail "$tag is on a commit of another version"
    then=$(git -C "$source" show "$tag:NEWS.md" 2>/dev/null | grep "^## $release (")
    [[ -z $then ]] && continue  # the first release had no NEWS.md yet
    [[ $(grep "^## $release (" "$source/NEWS.md") == "$then" ]] ||
        fail "NEWS.md's heading for $release is not the one its tag has: $then"
done
finish "$(wc -w <<<"$tags") releases tagged, their NEWS headings kept"
