#!/bin/bash
# SPDX-License-Identifier: MIT
# Takes README's routes as a new user of a fresh Debian machine: in a
# minbase root of RELEASE, a login user with sudo runs README's two commands
# and the release checklist's, as written, from a copy of the work tree.
# The root is entered as a machine's own (pivot_root in a mount namespace)
# and removed however the script ends. Says each step's time. Needs root.
#   tools/in-debian.sh RELEASE    trixie, bookworm, or forky or sid
set -euo pipefail
release=${1:?usage: tools/in-debian.sh RELEASE}
[[ $release =~ ^[a-z]+$ ]] || { echo "in-debian.sh: not a release name: $release" >&2; exit 2; }
((EUID == 0)) || { echo "in-debian.sh: needs root, for debootstrap and the root's mounts" >&2; exit 2; }
debootstrap=$(PATH=/usr/sbin:/sbin command -v debootstrap) ||
    { echo "in-debian.sh: needs debootstrap (the debootstrap package)" >&2; exit 2; }
pivot_root=$(PATH=/usr/sbin:/sbin command -v pivot_root)
source=$(cd "$(dirname "$0")/.." && pwd)
. "$source/tools/ci-lib.sh"
# The root's mounts live in a mount namespace of the script's own;
# debootstrap refuses a path with a blank.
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
timed() {  # timed WHAT COMMAND...: the command, then its time
    local start=$SECONDS
    echo "== in $release: $1"
    "${@:2}"
    echo "== in $release: $1: $((SECONDS - start)) s"
}
# A release this debootstrap does not know is made as its sid is.
script=$release
[[ -e /usr/share/debootstrap/scripts/$release ]] || script=sid
out=$(timed "debootstrap" "$debootstrap" --variant=minbase --include=sudo "$release" "$root" "" "$script" 2>&1) ||
    { printf '%s\n' "$out"; exit 1; }
tail -n 1 <<<"$out"
mount --bind "$root" "$root"  # pivot_root needs a mount point
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
# Testing's index may carry a Valid-Until already past; the root is thrown
# away after, so dpkg need not sync; sudo looks the machine's name up.
echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/90daylist"
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/90daylist"
echo "127.0.1.1 $(uname -n)" >>"$root/etc/hosts"
# in_root COMMAND...: as root of the new machine, the host's mounts gone.
in_root() {
    unshare --mount --propagation private bash -c 'cd "$1" && mkdir -p .host && "$2" . .host &&
        cd / && umount -l /.host && rmdir /.host && shift 2 &&
        exec /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"' \
        in_root "$root" "$pivot_root" "$@"
}
in_root bash -c '. /etc/os-release && echo "$PRETTY_NAME"'
in_root useradd --create-home --shell /bin/bash tester
echo 'tester ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/tester"
mkdir "$root/home/tester/daylist"
copy_tree "$source" "$root/home/tester/daylist"
chown -R --reference="$root/home/tester" "$root/home/tester/daylist"

as_user() { in_root su - tester -c "cd daylist && $1"; }
first=$(readme_command default)
timed "README's first command as a login user: $first" as_user "$first" | tee "$root/first.out"
days=$(grep -cE '^[0-9]{4}-[0-9]{2}-[0-9]{2} w[0-9]{2} [A-Z][a-z]{2}  $' "$root/first.out") || true
[[ $days == 30 ]] || { echo "in-debian.sh: README's first command wrote $days days, not 30"; exit 1; }
for preset in test release; do
    command=$(readme_command "$preset")
    timed "the $preset command as that user: $command" as_user "$command"
done
not_run "$root/home/tester/daylist"/build-*
