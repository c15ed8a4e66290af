#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds daylist and its tests for another architecture with Debian's cross
# compiler, in the default configuration, and runs the unit and end-to-end
# tests under qemu-user. The install checks need the host's own build.
#   tools/cross.sh ARCH [BUILD_DIR]   ARCH: arm64, armhf, s390x or i386
# Needs g++-TRIPLET and qemu-user (tools/install-deps.sh ci installs them).
set -euo pipefail
arch=$1
case $arch in
arm64) triplet=aarch64-linux-gnu qemu=qemu-aarch64 ;;
armhf) triplet=arm-linux-gnueabihf qemu=qemu-arm ;;
s390x) triplet=s390x-linux-gnu qemu=qemu-s390x ;;
i386) triplet=i686-linux-gnu qemu=qemu-i386 ;;
*) echo "cross.sh: no such architecture: $arch (arm64, armhf, s390x or i386)" >&2; exit 2 ;;
esac
source=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$source/build-$arch}
cmake -S "$source" -B "$build" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR="${triplet%%-*}" \
    -DCMAKE_CXX_COMPILER="$triplet-g++" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$qemu;-L;/usr/$triplet" \
    -DBUILD_TESTING=ON -DDAYLIST_REQUIRE_TEST_TOOLS=ON >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
ctest --test-dir "$build" --label-regex '^(unit|e2e)$' --output-on-failure --parallel 8 --timeout 120
