#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's archive, what building and testing daylist needs
# and this machine lacks; does nothing when all of it is there.
#   tools/install-deps.sh        what `cmake --workflow --preset test` needs
#   tools/install-deps.sh ci     the release's, and what .ci/run adds: clang, its
#                                fuzzer and libc++, GoogleTest's sources,
#                                clang-tidy, cppcheck, npm, git and Google
#                                Benchmark; for the cross builds, Debian's
#                                cross compilers and qemu-user (the host's
#                                libfaketime, preloaded into qemu, pins
#                                the emulated programs' clock)
#   tools/install-deps.sh release  that, and what the release workflow adds:
#                                Debian's compilers for each architecture
#                                of the static programs and qemu-user
#   tools/install-deps.sh bench  what bench/run.sh needs: the build, Google
#                                Benchmark, hyperfine, jq, GNU time, strace
set -euo pipefail
group=${1:-test}

missing=()
need_command() { command -v "$1" >/dev/null || missing+=("$2"); }
need_file() { compgen -G "$1" >/dev/null || missing+=("$2"); }

need_command cmake cmake
need_command make make  # the presets' generator; Debian's cmake only recommends it
need_command g++ g++
need_command gcc gcc
if [[ $group == test || $group == ci || $group == release ]]; then
    need_file /usr/include/gtest/gtest.h libgtest-dev
    need_file '/usr/lib/*/faketime/libfaketime.so.1' faketime
    need_file /usr/share/zoneinfo/Europe/Helsinki tzdata
    need_command cmp diffutils
    need_command groff groff-base
    need_command mandoc mandoc
    need_command dpkg-shlibdeps dpkg-dev
    need_command file file
    need_command rpmbuild rpm
    need_command rpmlint rpmlint
    need_command lintian lintian
    need_command hardening-check devscripts
    need_command shellcheck shellcheck
    need_command zsh zsh
    need_command fish fish
    need_file /usr/share/bash-completion/bash_completion bash-completion
fi
if [[ $group == ci ]]; then
    need_command clang++ clang
    need_file '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' libclang-rt-dev
    need_file '/usr/lib/llvm-*/include/c++/v1/version' libc++-dev
    need_file '/usr/lib/llvm-*/lib/libc++abi.a' libc++abi-dev
    need_file /usr/src/googletest/googletest/src/gtest-all.cc googletest
    need_command git git
    need_command localedef libc-bin
    need_file /usr/share/i18n/locales/fi_FI locales
    need_command clang-tidy clang-tidy
    need_command cppcheck cppcheck
    need_command npm npm
fi
if [[ $group == ci || $group == release ]]; then
    need_command x86_64-linux-gnu-g++ g++-x86-64-linux-gnu
    for triplet in aarch64-linux-gnu arm-linux-gnueabihf s390x-linux-gnu i686-linux-gnu \
        powerpc64le-linux-gnu riscv64-linux-gnu; do
        need_command "$triplet-g++" "g++-$triplet"
    done
    need_command qemu-aarch64 qemu-user
fi
if [[ $group == ci || $group == bench ]]; then
    need_file /usr/include/benchmark/benchmark.h libbenchmark-dev
fi
if [[ $group == bench ]]; then
    need_command hyperfine hyperfine
    need_command jq jq
    need_file /usr/bin/time time
    need_command strace strace
fi

((${#missing[@]} == 0)) && exit 0
echo "installing: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
