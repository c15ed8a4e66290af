#!/bin/bash
# SPDX-License-Identifier: MIT
# Writes the source tarball NAME.tar.gz into OUT_DIR: the commit checked out
# in SOURCE_DIR under NAME/, with the recipes configure filled (debian/ and
# daylist.spec), so that dpkg-buildpackage and rpmbuild -ta build it as it
# is. git archive and gzip -n make the same bytes of a commit anywhere.
# usage: dist.sh SOURCE_DIR OUT_DIR NAME
set -euo pipefail
source=$1 out=$2 name=$3
# Only the top of the source's own checkout: an unpacked tarball inside
# another repository must not package that repository's commit.
top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null || true)
if [[ -z $top || $(realpath "$top") != "$(realpath "$source")" ]] ||
    ! git -C "$source" rev-parse --verify --quiet HEAD >/dev/null 2>&1; then
    echo "dist: $source is not the top of a git checkout with a commit; the source tarball is made from one" >&2
    echo "dist: in an unpacked tarball, the tarball itself is the source package" >&2
    exit 1
fi
if [[ -n $(git -C "$source" status --porcelain --untracked-files=no) ]]; then
    echo "dist: uncommitted changes in $source are left out" >&2
fi
recipes=$out/recipes
partial="$out/$name.tar.gz.partial"
trap 'rm -f "$partial"' EXIT
git -C "$source" -c tar.umask=022 -c core.autocrlf=false -c core.eol=lf \
    archive --format=tar --prefix="$name/debian/" --add-file="$recipes/debian/changelog" \
    --add-file="$recipes/debian/control" --add-file="$recipes/debian/copyright" \
    --add-file="$recipes/debian/rules" --prefix="$name/debian/source/" \
    --add-file="$recipes/debian/source/format" --prefix="$name/" --add-file="$recipes/daylist.spec" \
    HEAD | gzip -9n >"$partial"
mv "$partial" "$out/$name.tar.gz"
echo "dist: $out/$name.tar.gz from commit $(git -C "$source" rev-parse --short HEAD)"
