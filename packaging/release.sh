#!/bin/bash
# SPDX-License-Identifier: MIT
# The release target, in the release build's folder: the .deb and the .rpm
# from the tarball NAME.tar.gz, each by its family's tool and the recipe the
# tarball carries, each with the suite (not under DEB_BUILD_OPTIONS=nocheck),
# then SHA256SUMS. EPOCH dates the packages (SOURCE_DATE_EPOCH wins). rpm's
# database is empty on Debian: rpmbuild runs with --nodeps.
# usage: release.sh NAME EPOCH
set -euo pipefail
name=$1 epoch=$2
tarball=$PWD/$name.tar.gz
# rpmbuild takes no tarball and no _topdir whose path holds a blank.
base=${TMPDIR:-/tmp}
[[ $base == *" "* ]] && base=/tmp
work=$(mktemp -d "$base/daylist-release.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
# rpm keeps its database in HOME, which is the builder's own.
export HOME=$work/home SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$epoch}
mkdir "$HOME"
cp "$tarball" "$work"
tar -C "$work" -xzf "$tarball"
echo "release: the .deb by dpkg-buildpackage and the .rpm by rpmbuild -tb, side by side"
(cd "$work/$name" && dpkg-buildpackage -us -uc -b -jauto) >"$work/deb.log" 2>&1 &
deb=$!
nocheck=()
[[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]] && nocheck=(--nocheck)
rpmbuild -tb --nodeps "${nocheck[@]}" --define "_topdir $work/rpm" --define "_buildhost reproducible" \
    --define "use_source_date_epoch_as_buildtime 1" --define "clamp_mtime_to_source_date_epoch 1" \
    --define "build_mtime_policy clamp_to_source_date_epoch" \
    --define "_build_id_links none" "$work/$name.tar.gz" >"$work/rpm.log" 2>&1 &
for build in "deb $deb" "rpm $!"; do
    wait "${build#* }" || { cat "$work/${build% *}.log"; echo "release: the .${build% *} failed"; exit 1; }
    tail -n 3 "$work/${build% *}.log"
done
# The packages alone, without their debug symbols' packages.
mv "$work"/daylist_*.deb "$work"/rpm/RPMS/*/daylist-[0-9]*.rpm .

mapfile -t static < <(compgen -G "$name-*-linux.tar.gz" | LC_ALL=C sort)
sha256sum "$name.tar.gz" daylist_*.deb daylist-[0-9]*.rpm "${static[@]}" >SHA256SUMS.partial
mv SHA256SUMS.partial SHA256SUMS
echo "release: SHA256SUMS of $(wc -l <SHA256SUMS) files"
