#!/bin/bash
# SPDX-License-Identifier: MIT
# A static program of the release stands alone: it asks for no loader and
# has no dynamic section. Given the host's own build too, the static program
# is run in an empty root holding nothing but itself and one zone file, and
# must write what the host's build writes at the same time in that zone.
# The root is entered by util-linux's unshare, which every user has (chroot
# is in /usr/sbin): as root directly, else in a user namespace of its own;
# where neither may be made, that part is skipped, saying why.
# README's table of static programs holds the architecture's row as
# tools/architectures.txt names it (DEBIAN, as the build read it), with the
# oldest kernel `file` reports, and as many rows as that table (ROWS).
# usage: static.sh ARCH DEBIAN ROWS PROGRAM [HOST_DAYLIST]
arch=$1 debian=$2 table_rows=$3 program=$4 host=${5-}
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"

kernel=$(file -b "$program" | sed -n 's|.*for GNU/Linux \([0-9.]*\).*|\1|p')
row=$(grep -E "^\| $arch \|" "$source_dir/README.md")
[[ $row == "| $arch | $debian | $kernel |" ]] ||
    fail "README's row for $arch: ${row:-none}; expected: | $arch | $debian | $kernel |"
rows=$(grep -cE '^\| [a-z0-9_]+ \| [a-z0-9]+ \| [0-9.]+ \|$' "$source_dir/README.md")
[[ $rows == "$table_rows" ]] || fail "README lists $rows static programs, tools/architectures.txt $table_rows"

headers=$(readelf -lW "$program") || { echo "readelf cannot read $program"; exit 1; }
grep -Eq '^ +(INTERP|DYNAMIC) ' <<<"$headers" && fail "$program asks for a loader: $headers"
[[ -z $host ]] && finish "$program needs no loader"

zone=Europe/Helsinki
root=$work/root
mkdir -p "$root/usr/share/zoneinfo/${zone%/*}"
cp "$program" "$root/daylist"
cp "/usr/share/zoneinfo/$zone" "$root/usr/share/zoneinfo/$zone"
# A full path: the program runs with an empty environment but for TZ.
if [[ $EUID == 0 ]]; then
    enter=("$(command -v unshare)" --root="$root")
elif unshare -r true 2>/dev/null; then
    enter=("$(command -v unshare)" -r --root="$root")
else
    echo "skipped: an empty root needs root or a user namespace, and neither may be had here"
    exit 77
fi
# The host's build before and after: a run that straddles a change of date
# is tried again.
for _ in 1 2 3; do
    before=$(TZ=$zone "$host" -n 3)
    alone=$(env -i TZ=$zone "${enter[@]}" /daylist -n 3) || fail "the program failed in an empty root"
    after=$(TZ=$zone "$host" -n 3)
    [[ $before == "$after" ]] && break
done
[[ $alone == "$before" ]] || fail "in an empty root it wrote: $alone"$'\n'"the host's build: $before"
finish "$program needs no loader, and runs alone in an empty root"
