#!/bin/bash
# SPDX-License-Identifier: MIT
# Writes a static program's tarball from BUILD_DIR's stripped install, to
# unpack into a prefix: files alone (no folder's mode changes), in byte
# order, owner root, modes 0755 or 0644, dated EPOCH (SOURCE_DATE_EPOCH wins).
# usage: tarball.sh BUILD_DIR TARBALL EPOCH
set -euo pipefail
build=$1 tarball=$2 epoch=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DAYLIST_INSTALL_RECORD=$stage/record DESTDIR=$stage/root cmake --install "$build" --prefix / --strip >/dev/null
chmod -R u=rwX,go=rX "$stage/root"
(cd "$stage/root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$stage/files"
tar --create --format=gnu --no-recursion --owner=0 --group=0 --numeric-owner --mtime="@${SOURCE_DATE_EPOCH:-$epoch}" \
    --directory "$stage/root" --files-from "$stage/files" | gzip -9n >"$tarball.partial"
mv "$tarball.partial" "$tarball"
