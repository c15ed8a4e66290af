#!/bin/bash
# SPDX-License-Identifier: MIT
# Does with the source tarball what a distribution does, outside any git
# checkout, in a folder whose path holds a blank: plain cmake builds the
# program alone, then everything with -DBUILD_TESTING=ON for the whole
# suite; the package workflow's presets make the .deb and the .rpm, as
# README tells a tarball's user; clang with libc++ builds it again for the
# unit and end-to-end tests. A git command run by the build or a test
# fails the check, as does any file the tarball lacks.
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

echo "== distcheck: build and test with -DBUILD_TESTING=ON"
cmake -S "$source" -B "$top/build" -DBUILD_TESTING=ON >/dev/null
cmake --build "$top/build" -j "$jobs" >/dev/null
run_tests "$top/build"

# The package workflow's steps but its tests, which the plain build ran.
echo "== distcheck: the tarball's own release route (the package workflow's presets)"
log="$work/package.log"
if ! (cd "$source" && cmake --preset package && cmake --build --preset package --target daylist documents &&
    cpack --preset package) >"$log" 2>&1; then
    cat "$log"
    echo "distcheck: the package route failed in the unpacked tarball"
    exit 1
fi
(cd "$source/build-package" && sha256sum -c SHA256SUMS) ||
    { echo "distcheck: the package workflow's SHA256SUMS does not check"; exit 1; }
for kind in "_*.deb" "-*.rpm"; do
    compgen -G "$source/build-package/daylist$kind" >/dev/null ||
        { echo "distcheck: the package workflow wrote no daylist$kind"; exit 1; }
done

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
