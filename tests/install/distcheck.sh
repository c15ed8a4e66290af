#!/bin/bash
# SPDX-License-Identifier: MIT
# Does with the release's source tarball what a distribution does, outside
# git, in a path with a blank: plain cmake builds the program alone; the
# PKGBUILD configure filled builds the package with Arch's flags, LTO and a
# debug package, running the suite a test a core. (The release builds the
# .deb and the .rpm from it.) Any git call fails the check.
# usage: distcheck.sh TARBALL
tarball=$(realpath "$1")
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
name=$(basename "$tarball" .tar.gz)
if ((EUID == 0)); then
    echo "skipped: makepkg refuses to run as root; a normal user makes the release"
    exit 77
fi
export PATH="$work/no-git:$PATH"
mkdir "$work/no-git" "$work/arch"
printf '#!/bin/sh\necho "git $*" >>"%s"\nexit 1\n' "$work/git-calls" >"$work/no-git/git"
chmod +x "$work/no-git/git"
top="$work/dist check"
mkdir "$top"
tar -C "$top" -xzf "$tarball" || { echo "cannot unpack $tarball"; exit 1; }
source="$top/$name"
members=$(tar -tzf "$tarball")
[[ $(cut -d / -f 1 <<<"$members" | sort -u) == "$name" ]] || fail "the tarball has another top folder than $name/"
grep -E '(^|/)(\.git|build[^/]*|node_modules)(/|$)' <<<"$members" && fail "the tarball holds git's or a build's files"

cmake -S "$source" -B "$top/plain" >"$work/plain.log" 2>&1 ||
    { cat "$work/plain.log"; fail "a plain configure failed"; finish; }
[[ $(cd "$top/plain" && ctest -N) == *"Total Tests: 0"* ]] || fail "a plain configure set up tests"

# Arch's flags hold the C++ library's assertions. Its debug flags name the
# build folder in a list split at blanks: makepkg builds in one without.
cp "$top/plain/recipes/PKGBUILD" "$tarball" "$work/arch"
cat >"$work/makepkg.conf" <<'CONF'
source /etc/makepkg.conf
CFLAGS="-O2 -pipe -fno-plt -fexceptions -Wp,-D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security -fstack-clash-protection"
[[ $CARCH == x86_64 ]] && CFLAGS="-march=x86-64 -mtune=generic $CFLAGS -fcf-protection"
CXXFLAGS="$CFLAGS -Wp,-D_GLIBCXX_ASSERTIONS"
LDFLAGS="-Wl,-O1,--sort-common,--as-needed,-z,relro,-z,now"
LTOFLAGS="-flto=auto"
DEBUG_CFLAGS="-g"
DEBUG_CXXFLAGS="-g"
BUILDENV=(!distcc color !ccache check !sign)
OPTIONS=(strip docs !libtool !staticlibs emptydirs zipman purge debug lto)
MAKEFLAGS="-j$(nproc)"
CONF
if (cd "$work/arch" && CTEST_PARALLEL_LEVEL=$(nproc) makepkg -d --config "$work/makepkg.conf") >"$work/makepkg.log" 2>&1; then
    grep -E 'tests passed|Finished making' "$work/makepkg.log"
    bsdtar -tf "$work"/arch/daylist-debug-*.pkg.tar.* | grep -q '^usr/src/debug/.*/main\.cpp$' ||
        fail "the debug package holds no sources"
    bsdtar -tf "$work"/arch/daylist-[0-9]*.pkg.tar.* | grep -qx 'usr/share/licenses/daylist/LICENSE' ||
        fail "the package holds no usr/share/licenses/daylist/LICENSE"
else
    cat "$work/makepkg.log"
    fail "makepkg failed"
fi

[[ ! -e $work/git-calls ]] || fail "the build or a test ran git: $(cat "$work/git-calls")"
finish "$name builds, passes its tests and installs from the tarball alone"
