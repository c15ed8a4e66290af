#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs from Debian's archive what a group needs and this machine lacks:
# tools/needs.txt's packages that are neither installed nor a command on
# PATH (npm may come with another nodejs), and for the release the compilers
# and emulators of tools/architectures.txt. Does nothing when all are there.
# usage: tools/install-deps.sh [build|test|release|ci|bench]   (test: the default)
set -euo pipefail
case ${1:-test} in
build | bench) groups=" build $1 " ;;
test) groups=" build test " ;;
release) groups=" build test release " ;;
ci) groups=" build test release ci " ;;
*) echo "install-deps.sh: no such group: $1 (build, test, release, ci or bench)" >&2; exit 2 ;;
esac
here=$(dirname "$0")
mapfile -t wanted < <(awk -v groups="$groups" '$1 !~ /^#/ && index(groups, " " $1 " ") {
    for (i = 2; i <= NF; i++) print $i }' "$here/needs.txt" | sort -u)
# dpkg-query fails when it knows some package in none of its states.
installed=$({ dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null || true; } |
    awk '$1 == "ii" { print $2 }')
missing=()
for package in "${wanted[@]}"; do
    grep -qx -- "$package" <<<"$installed" || command -v "$package" >/dev/null || missing+=("$package")
done
# The table's rows are read as CMake reads them: six words, blank rows and
# comments passed over. Each row names its compiler and emulator.
while [[ $groups == *" release "* ]] && read -r -a row; do
    ((${#row[@]} == 0)) || [[ ${row[0]} == '#'* ]] && continue
    ((${#row[@]} == 6)) || { echo "install-deps.sh: tools/architectures.txt: not six words: ${row[*]}" >&2; exit 2; }
    command -v "${row[2]}-g++" >/dev/null || missing+=("${row[4]}")
    command -v "${row[3]}" >/dev/null || missing+=("${row[5]}")
done <"$here/architectures.txt"
((${#missing[@]} == 0)) && exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
echo "installing: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
