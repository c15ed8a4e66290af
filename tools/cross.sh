#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds daylist and its unit tests for a row of tools/architectures.txt
# (the cross preset), runs them under qemu-user, and checks the program
# loads the C library alone. tools/install-deps.sh release brings the tools.
#   tools/cross.sh ARCH [BUILD_DIR]   ARCH: its uname or Debian name (arm64)
set -euo pipefail
arch=${1:?usage: tools/cross.sh ARCH [BUILD_DIR]}
source=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$source/build-$arch}
# The row first: CMake would go on to errors of its own.
row=$(cmake -DDAYLIST_TARGET="$arch" -P "$source/packaging/architectures.cmake" 2>&1)
[[ $row != *$'uname=\n'* ]] || {
    echo "cross.sh: no row of tools/architectures.txt names '$arch' (one of ${row##*rows=}, or its Debian name)" >&2
    exit 2
}
configured=$(cd "$source" && cmake --preset cross -B "$build" -DDAYLIST_TARGET="$arch" 2>&1) ||
    { printf '%s\n' "$configured" >&2; exit 2; }
cmake --build "$build" --target daylist unit_tests output_tests write_faults \
    --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
ctest --test-dir "$build" --tests-regex '^(unit\..*|e2e\.c_library_alone)$' --output-on-failure --parallel 8 \
    --timeout 120
