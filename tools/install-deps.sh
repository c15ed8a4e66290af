#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's archive, the packages of tools/needs.txt that a
# group needs and this machine lacks; does nothing when all are there.
# usage: tools/install-deps.sh [GROUP]: build (cmake --workflow --preset
# default), test (the default: the test preset), release (that, and the
# static programs' compilers and emulators, tools/architectures.txt's, and
# the GoogleTest sources their unit tests build), ci (all of those and what
# .ci/run adds) or bench (bench/run.sh)
set -euo pipefail
case ${1:-test} in
build) groups=(build) ;;
test) groups=(build test) ;;
release) groups=(build test release) ;;
ci) groups=(build test release ci) ;;
bench) groups=(build bench) ;;
*) echo "install-deps.sh: no such group: $1 (build, test, release, ci or bench)" >&2; exit 2 ;;
esac

present() {  # present TOOL: a command on PATH, or a file (a glob) that exists
    if [[ $1 == /* ]]; then compgen -G "$1" >/dev/null; else command -v "$1" >/dev/null; fi
}
missing=()
while read -r tool package needed_by; do
    [[ -z $tool || $tool == '#'* ]] && continue
    for group in "${groups[@]}"; do
        if [[ ,$needed_by, == *,$group,* ]]; then
            present "$tool" || missing+=("$package")
            break
        fi
    done
done <"$(dirname "$0")/needs.txt"
# The release's compilers and emulators, by the rows of architectures.txt,
# read as CMake reads them: six words, blank rows and comments passed over.
if [[ " ${groups[*]} " == *" release "* ]]; then
    while read -r -a row; do
        ((${#row[@]} == 0)) || [[ ${row[0]} == '#'* ]] && continue
        ((${#row[@]} == 6)) ||
            { echo "install-deps.sh: tools/architectures.txt: not six words: ${row[*]}" >&2; exit 2; }
        present "${row[2]}-g++" || missing+=("${row[4]}")
        present "${row[3]}" || missing+=("${row[5]}")
    done <"$(dirname "$0")/architectures.txt"
fi

((${#missing[@]} == 0)) && exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
echo "installing: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
