#!/bin/bash
# SPDX-License-Identifier: MIT
# The layout of .clang-format, then clang-tidy (rules in .clang-tidy) and
# cppcheck, any finding a failure, over the files the "test" and "fuzz"
# presets' builds compile, as their compile databases list them.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in test fuzz; do
    [[ -f build-$preset/compile_commands.json ]] || cmake --preset "$preset" >/dev/null
done

# Every C and C++ file but the generated table in .clang-format's layout.
git ls-files -z '*.c' '*.cpp' '*.h' ':!printable_ranges.h' | xargs -0 clang-format --dry-run --Werror

# The fuzz build adds only the fuzzer to what the test build holds.
run-clang-tidy -quiet -j "$(nproc)" -p build-test
run-clang-tidy -quiet -j "$(nproc)" -p build-fuzz 'tests/fuzz/'

# The test code is GoogleTest's macros, which cppcheck misreads: it reads
# the fuzz build's files, the program's own and the fuzzer.
# useStlAlgorithm is a taste, not a fault: the plain loops read better here.
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --project=build-fuzz/compile_commands.json \
    --enable=warning,style,performance,portability --inline-suppr \
    --suppress=useStlAlgorithm --suppress=missingIncludeSystem
echo "static checks: clean"
