#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's archive, what building and testing daylist needs
# and this machine lacks; does nothing when all of it is there.
#   tools/install-deps.sh        what `cmake --workflow --preset test` needs
#   tools/install-deps.sh ci     that, and what .ci/run adds: clang and its
#                                fuzzer, clang-tidy, cppcheck and npm
set -euo pipefail

missing=()
need_command() { command -v "$1" >/dev/null || missing+=("$2"); }
need_file() { compgen -G "$1" >/dev/null || missing+=("$2"); }

need_command cmake cmake
need_command g++ g++
need_command gcc gcc
need_file /usr/include/gtest/gtest.h libgtest-dev
need_file '/usr/lib/*/faketime/libfaketime.so.1' faketime
need_file /usr/share/zoneinfo/Europe/Helsinki tzdata
need_command cmp diffutils
need_command groff groff-base
need_command mandoc mandoc
need_command dpkg-shlibdeps dpkg-dev
need_command file file
need_command lintian lintian
need_command hardening-check devscripts
need_command shellcheck shellcheck
need_command zsh zsh
need_command fish fish
need_file /usr/share/bash-completion/bash_completion bash-completion
if [[ ${1:-} == ci ]]; then
    need_command clang++ clang
    need_file '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' libclang-rt-dev
    need_command clang-tidy clang-tidy
    need_command cppcheck cppcheck
    need_command npm npm
    need_file /usr/include/benchmark/benchmark.h libbenchmark-dev
fi

((${#missing[@]} == 0)) && exit 0
echo "installing: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
