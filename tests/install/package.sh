#!/bin/bash
# SPDX-License-Identifier: MIT
# The Debian package: what it holds, that it is not made without
# dpkg-shlibdeps, that its program runs, that lintian finds
# nothing to say in pedantic mode, that the binary is hardened, and that two
# builds of the same sources in other folders, one under umask 077, give the
# same bytes.
# usage: package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
debs=("$work"/out/daylist_*.deb)
deb=${debs[0]}
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1 " " $NF }' | sort | tr '\n' ' ')
expected="-rw-r--r-- ./usr/share/bash-completion/completions/daylist \
-rw-r--r-- ./usr/share/doc/daylist/changelog.gz -rw-r--r-- ./usr/share/doc/daylist/copyright \
-rw-r--r-- ./usr/share/fish/vendor_completions.d/daylist.fish \
-rw-r--r-- ./usr/share/man/man1/daylist.1.gz -rw-r--r-- ./usr/share/zsh/vendor-completions/_daylist \
-rwxr-xr-x ./usr/bin/daylist "
[[ $contents == "$expected" ]] || fail "package holds: $contents"
# loose_directories DEB: the package's directories whose mode is not 0755
loose_directories() { dpkg-deb -c "$1" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print $NF }'; }
directories=$(loose_directories "$deb")
[[ -z $directories ]] || fail "directories not 0755: $directories"
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "no computed dependencies"

# Without dpkg-shlibdeps on PATH the package step stops and names dpkg-dev,
# rather than write a package without dependencies.
mkdir -p "$work/path"
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
    for tool in "$folder"/*; do
        name=${tool##*/}
        [[ $name == dpkg-shlibdeps || -e $work/path/$name || -L $work/path/$name ]] ||
            ln -s "$tool" "$work/path/$name"
    done
done
if message=$(cd "$build" && PATH=$work/path cpack -G DEB -B "$work/without" 2>&1); then
    fail "packaging without dpkg-shlibdeps succeeded"
fi
tr -s " \n" "  " <<<"$message" | grep -q "install the dpkg-dev package" || fail "packaging without dpkg-shlibdeps said: $message"
compgen -G "$work/without/*.deb" >/dev/null && fail "packaging without dpkg-shlibdeps wrote a package"

dpkg-deb -x "$deb" "$work/root"
out=$(TZ=UTC bash "$(dirname "$0")/../pinned.sh" @1798401600 "$work/root/usr/bin/daylist" -n 1 \
    -week-headings=false)
[[ $out == "2026-12-27 w52 Sun  " ]] || fail "packaged program wrote: $out"
file "$work/root/usr/bin/daylist" | grep -q ', stripped' || fail "the binary is not stripped"
if readelf -S "$work/root/usr/bin/daylist" | grep -q '\.comment'; then
    fail "the binary keeps its .comment section"
fi
zcat "$work/root/usr/share/doc/daylist/changelog.gz" | head -n 1 |
    grep -q "^daylist ($(dpkg-deb -f "$deb" Version)) " || fail "changelog does not start with this version"

# Every tag lintian gives fails the check, but for this one, of severity
# info: hardening-no-fortify-functions. Every libc call in daylist's own code
# has sizes the compiler proves, so it calls no checking variant; the
# unchecked calls hardening-check lists come from the C++ runtime, which is
# linked in and which its packagers build without fortification.
# lintian leaves files in TMPDIR; the work folder goes at the end.
tags=$(TMPDIR=$work lintian --pedantic --display-info "$deb" 2>&1 |
    grep -v '^I: daylist: hardening-no-fortify-functions ' | grep -v '^running with root' || true)
[[ -z $tags ]] || fail "lintian: $tags"

# PIE, stack protector, read-only relocations and immediate binding. The
# control-flow line says no on Debian 12 whatever the flags: the C library's
# start files carry no CET marking.
report=$(hardening-check "$work/root/usr/bin/daylist" || true)
for property in "Position Independent Executable" "Stack protected" "Read-only relocations" \
    "Immediate binding"; do
    grep -q "^ $property: yes" <<<"$report" || fail "hardening-check: $(grep "$property" <<<"$report")"
done
grep -Eq "^ Fortify Source functions: (yes|no, only unprotected functions found!)" <<<"$report" ||
    fail "hardening-check: $(grep Fortify <<<"$report")"

# Reproducible: the same sources built in two other folders, one of them
# under umask 077, with the same SOURCE_DATE_EPOCH.
export SOURCE_DATE_EPOCH=1798401600
for copy in first second-copy; do
    mkdir -p "$work/$copy/src"
    tar -C "$source" --exclude=./.git --exclude='./build*' --exclude=./tools/unicode/node_modules \
        -cf - . | tar -C "$work/$copy/src" -xf -
done
package_copy() {  # package_copy FOLDER: configures, builds and packages the copy there
    cmake -S "$work/$1/src" -B "$work/$1/build" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$work/$1/build" >/dev/null
    (cd "$work/$1/build" && cpack -G DEB -B "$work/$1/deb" >/dev/null 2>&1)
}
(umask 077 && package_copy first)
package_copy second-copy
if ! cmp "$work"/first/deb/daylist_*.deb "$work"/second-copy/deb/daylist_*.deb; then
    fail "two builds of the same sources differ"
fi
first_debs=("$work"/first/deb/daylist_*.deb)
directories=$(loose_directories "${first_debs[0]}")
[[ -z $directories ]] || fail "built under umask 077, directories not 0755: $directories"

[[ $failed == 0 ]] && echo "package $(basename "$deb") is lintian-clean, hardened and reproducible"
exit $failed
