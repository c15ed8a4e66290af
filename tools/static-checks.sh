#!/bin/bash
# SPDX-License-Identifier: MIT
# clang-format's layout, clang-tidy and cppcheck over what the test and fuzz
# builds compile, as their compile databases list it: any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in test fuzz; do
    [[ -f build-$preset/compile_commands.json ]] || cmake --preset "$preset" >/dev/null
done

git ls-files -z '*.c' '*.cpp' '*.h' ':!printable_ranges.h' | xargs -0 clang-format --dry-run --Werror

run-clang-tidy -quiet -j "$(nproc)" -p build-test
run-clang-tidy -quiet -j "$(nproc)" -p build-fuzz 'tests/fuzz/'

# cppcheck misreads GoogleTest's macros: it reads the fuzz build's files.
# useStlAlgorithm is a taste: the plain loops read better here.
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --project=build-fuzz/compile_commands.json \
    --enable=warning,style,performance,portability --inline-suppr \
    --suppress=useStlAlgorithm --suppress=missingIncludeSystem
echo "static checks: clean"
