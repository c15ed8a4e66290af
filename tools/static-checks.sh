#!/bin/bash
# SPDX-License-Identifier: MIT
# clang-tidy (rules in .clang-tidy) and cppcheck over the program, its tests
# and the fuzzer; any finding fails. Reads the compile databases of the
# "test" and "fuzz" presets, and configures them first where they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in test fuzz; do
    [[ -f build-$preset/compile_commands.json ]] || cmake --preset "$preset" >/dev/null
done

# One clang-tidy a file, as many at once as there are cores: it takes most
# of CI's static-check time.
printf '%s\n' main.cpp options.cpp day_list.cpp output.cpp tests/*.cpp |
    xargs -P "$(nproc)" -n 1 clang-tidy --quiet -p build-test
clang-tidy --quiet -p build-fuzz tests/fuzz/scan_fuzzer.cpp

# useStlAlgorithm is a taste, not a fault: the plain loops read better here.
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ -I . \
    --enable=warning,style,performance,portability --inline-suppr \
    --suppress=useStlAlgorithm --suppress=missingIncludeSystem \
    main.cpp options.cpp day_list.cpp output.cpp tests/fuzz/scan_fuzzer.cpp
echo "static checks: clean"
