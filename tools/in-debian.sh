#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs the tests and makes the release in a fresh root of a Debian release,
# so that what passes does not lean on this machine's own tools: makes the
# root with debootstrap from Debian's archive, installs what the tests and
# the release need (its cross compilers and emulators among them) with that
# release's apt (tools/install-deps.sh, run inside it), runs README's test
# command there as root, then the release workflow, in the same tree, as a
# normal user: every test again, and every architecture's static program
# and its tests. Prints each step's time, and removes the root whatever
# the outcome. Needs root (debootstrap and chroot) and debootstrap.
#   tools/in-debian.sh RELEASE    trixie, bookworm, or forky or sid for an
#                                 early look at the next release
set -euo pipefail
release=${1:?usage: tools/in-debian.sh RELEASE}
[[ $release =~ ^[a-z]+$ ]] || { echo "in-debian.sh: not a release name: $release" >&2; exit 2; }
((EUID == 0)) || { echo "in-debian.sh: needs root, for debootstrap and chroot" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "in-debian.sh: needs debootstrap (the debootstrap package)" >&2; exit 2; }
source=$(cd "$(dirname "$0")/.." && pwd)

# The root is a folder of its own in TMPDIR (debootstrap takes no path with
# a blank: then in /tmp), and goes however the script ends. Its mounts are
# made in a mount namespace of the script's own, so they go with it too,
# and none is seen outside.
if [[ -z ${DAYLIST_IN_DEBIAN_ROOT:-} ]]; then
    base=${TMPDIR:-/tmp}
    [[ $base == *" "* ]] && base=/tmp
    root=$(mktemp -d "$base/daylist-$release.XXXXXX")
    trap 'rm -rf --one-file-system "$root"' EXIT
    chmod 755 "$root"
    DAYLIST_IN_DEBIAN_ROOT=$root unshare --mount --propagation private bash "$0" "$release"
    exit
fi
root=$DAYLIST_IN_DEBIAN_ROOT

timed() {  # timed WHAT COMMAND...: runs the command, then says its time
    local start=$SECONDS
    echo "== in $release: $1"
    "${@:2}"
    echo "== in $release: $1: $((SECONDS - start)) s"
}

quietly() {  # quietly COMMAND...: its output only when it fails
    local out
    out=$("$@" 2>&1) || { printf '%s\n' "$out"; return 1; }
}
# A release newer than this debootstrap knows is made as its sid is, from
# its own archive; the empty mirror is debootstrap's own.
script=$release
[[ -e /usr/share/debootstrap/scripts/$release ]] || script=sid
timed "debootstrap" quietly debootstrap --variant=minbase "$release" "$root" "" "$script"
# The root is a mount point of its own, as / is, so that a mount namespace
# made inside it (e2e.pinned_leaves_nothing's) can make its mounts private.
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
# Debian's testing suite may carry a Valid-Until that has passed by the time
# its root is made; its index still names packages that are in the archive.
echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/90daylist"
# The root is thrown away after: dpkg need not sync each file it unpacks.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/90daylist"

mkdir "$root/src"
bash "$source/tools/copy-tree.sh" "$source" "$root/src"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
timed "what the tests and the release need, with $release's apt" \
    quietly in_root bash -c 'cd /src && bash tools/install-deps.sh release'
in_root bash -c '. /etc/os-release; echo "$PRETTY_NAME: $(cmake --version | head -n 1), $(g++ --version | head -n 1), fish $(fish --version | sed "s/.* //"), rpm $(rpm --version | sed "s/.* //")"'

timed "README's test command as root" \
    in_root bash -c 'cd /src && bash tools/install-deps.sh && cmake --workflow --preset test'
# The same tree, now the user's: the release workflow runs every test
# again, as that user, beside the static programs' own.
in_root useradd --create-home tester
chown -R --reference="$root/home/tester" "$root/src"
timed "the release workflow as a normal user" \
    in_root su tester -c 'cd /src && cmake --workflow --preset release'
