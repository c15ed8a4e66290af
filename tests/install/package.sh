#!/bin/bash
# Builds the Debian package, checks that it holds the three installed files,
# and runs the program extracted from it.
# usage: package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/daylist_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort | tr '\n' ' ')
expected="./usr/bin/daylist ./usr/share/bash-completion/completions/daylist ./usr/share/man/man1/daylist.1 "
[[ $contents == "$expected" ]] || { echo "package holds: $contents"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || { echo "no computed dependencies"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
out=$(TZ=UTC bash "$(dirname "$0")/../pinned.sh" @1798401600 "$work/root/usr/bin/daylist" -n 1 \
    -week-headings=false)
[[ $out == "2026-12-27 w52 Sun  " ]] || { echo "packaged program wrote: $out"; exit 1; }
echo "package $(basename "$deb") holds: $contents"
