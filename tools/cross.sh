#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds daylist and its unit tests for another architecture, a row of
# tools/architectures.txt, through packaging/toolchain.cmake, runs the unit
# tests under qemu-user, and checks that the program loads the C library
# and its loader alone. The release's static programs run the end-to-end cases
# for every row; the install checks need the host's own build.
#   tools/cross.sh ARCH [BUILD_DIR]   ARCH: its uname or Debian name (arm64)
# Needs the row's compiler, qemu-user and the googletest sources
# (tools/install-deps.sh release installs them).
set -euo pipefail
arch=${1:?usage: tools/cross.sh ARCH [BUILD_DIR]}
source=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$source/build-$arch}
# The row first, through the build's reader of the table: the toolchain
# file would name the rows too, but CMake goes on to errors of its own.
row=$(cmake -DDAYLIST_TARGET="$arch" -P "$source/packaging/architectures.cmake" 2>&1)
[[ -n $(sed -n 's/^uname=//p' <<<"$row") ]] || {
    echo "cross.sh: no row of tools/architectures.txt names '$arch' (one of $(sed -n 's/^rows=//p' <<<"$row"), or its Debian name)" >&2
    exit 2
}
configured=$(cd "$source" && cmake --preset cross -B "$build" -DDAYLIST_TARGET="$arch" 2>&1) ||
    { printf '%s\n' "$configured" >&2; exit 2; }
cmake --build "$build" --target daylist unit_tests output_tests write_faults \
    --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
ctest --test-dir "$build" --tests-regex '^(unit\..*|e2e\.c_library_alone)$' --output-on-failure --parallel 8 \
    --timeout 120
