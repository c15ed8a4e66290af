#!/bin/bash
# SPDX-License-Identifier: MIT
# Does with the source tarball what a distribution does, outside any git
# checkout, in a folder whose path holds a blank, as a normal user: plain
# cmake builds the program alone, the PKGBUILD it fills builds the package
# with Arch's flags and runs the whole suite, and clang with libc++ builds
# it again for the unit and end-to-end tests. (The release builds the .deb
# and the .rpm from the tarball with the other two recipes.) A git command
# run by the build or a test fails the check, as does any file the tarball
# lacks.
# usage: distcheck.sh TARBALL
set -euo pipefail
tarball=$(realpath "$1")
. "$(dirname "$0")/ci-lib.sh"
name=$(basename "$tarball" .tar.gz)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tools' own files (rpm's database) go to a home of the check's own.
export HOME=$work/home
mkdir "$HOME"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# git answers nothing here: a build or test that asks it leaves a mark.
mkdir -p "$work/no-git"
cat >"$work/no-git/git" <<SHIM
#!/bin/bash
echo "git \$*" >>"$work/git-calls"
echo "distcheck: the build or a test ran git \$*, which a tarball has none of" >&2
exit 1
SHIM
chmod +x "$work/no-git/git"
export PATH="$work/no-git:$PATH"

top="$work/dist check"
mkdir -p "$top"
tar -C "$top" -xzf "$tarball"
source="$top/$name"
[[ -f $source/CMakeLists.txt ]] || { echo "distcheck: $name/ in the tarball holds no CMakeLists.txt"; exit 1; }
members=$(tar -tzf "$tarball")
folders=$(cut -d / -f 1 <<<"$members" | sort -u)
[[ $folders == "$name" ]] || { echo "distcheck: more than one top folder: $folders"; exit 1; }
if grep -E '(^|/)(\.git|build[^/]*|node_modules)(/|$)' <<<"$members"; then
    echo "distcheck: the tarball holds git's or a build's files"
    exit 1
fi

# run_tests BUILD_DIR [CTEST_OPTION...]: the suite; its closing lines if it
# passes, else everything.
run_tests() {
    local log="$work/ctest.log" build=$1
    shift
    if (cd "$build" && ctest -j "$jobs" --timeout 120 --output-on-failure "$@") >"$log" 2>&1; then
        tail -n 3 "$log"
        not_run "$build"
    else
        cat "$log"
        return 1
    fi
}

echo "== distcheck: plain configure, the program alone"
cmake -S "$source" -B "$top/plain" >/dev/null
tests=$(cd "$top/plain" && ctest -N | sed -n 's/^Total Tests: //p')
[[ $tests == 0 ]] || { echo "distcheck: a plain configure set up $tests tests"; exit 1; }

# The PKGBUILD that configure filled, with Arch's flags (C++ library
# assertions among them), LTO and a debug package; makepkg has no package
# database on Debian (-d), and runs the suite in check(). Its debug flags
# name the build folder in a list split at blanks: it builds in one
# without.
echo "== distcheck: makepkg with Arch's flags, LTO and a debug package"
mkdir "$work/arch"
cp "$top/plain/recipes/PKGBUILD" "$tarball" "$work/arch"
cat >"$work/makepkg.conf" <<'CONF'
source /etc/makepkg.conf
CFLAGS="-O2 -pipe -fno-plt -fexceptions -Wp,-D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security \
        -fstack-clash-protection"
[[ $CARCH == x86_64 ]] && CFLAGS="-march=x86-64 -mtune=generic $CFLAGS -fcf-protection"
CXXFLAGS="$CFLAGS -Wp,-D_GLIBCXX_ASSERTIONS"
LDFLAGS="-Wl,-O1,--sort-common,--as-needed,-z,relro,-z,now"
LTOFLAGS="-flto=auto"
DEBUG_CFLAGS="-g"
DEBUG_CXXFLAGS="$DEBUG_CFLAGS"
BUILDENV=(!distcc color !ccache check !sign)
OPTIONS=(strip docs !libtool !staticlibs emptydirs zipman purge debug lto)
MAKEFLAGS="-j$(nproc)"
CONF
log="$work/makepkg.log"
if ! (cd "$work/arch" && makepkg -d --config "$work/makepkg.conf") >"$log" 2>&1; then
    cat "$log"
    echo "distcheck: makepkg failed"
    exit 1
fi
grep -E 'tests passed|Finished making' "$log"
debug=$(compgen -G "$work/arch/daylist-debug-*.pkg.tar.*")
bsdtar -tf "$debug" | grep -q '^usr/src/debug/.*/main\.cpp$' ||
    { echo "distcheck: the debug package holds no sources: $(bsdtar -tf "$debug")"; exit 1; }
bsdtar -tf "$(compgen -G "$work/arch/daylist-[0-9]*.pkg.tar.*")" | grep -qx 'usr/share/licenses/daylist/LICENSE' ||
    { echo "distcheck: the package holds no LICENSE in usr/share/licenses/daylist"; exit 1; }

echo "== distcheck: clang with libc++"
cmake -S "$source" -B "$top/build-libc++" -DBUILD_TESTING=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$top/build-libc++" -j "$jobs" >/dev/null
grep -q '^DAYLIST_WITH_LIBCXX:INTERNAL=1$' "$top/build-libc++/CMakeCache.txt" ||
    { echo "distcheck: the build did not see libc++"; exit 1; }
# Another C++ library changes the program, not how it installs.
run_tests "$top/build-libc++" -L '^(unit|e2e)$'

if [[ -e $work/git-calls ]]; then
    echo "distcheck: git was run:"
    cat "$work/git-calls"
    exit 1
fi
echo "distcheck: $name builds, passes its tests and installs from the tarball alone"
