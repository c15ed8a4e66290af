#!/bin/bash
# SPDX-License-Identifier: MIT
# lib.sh gives the tools of every test a home of the test's own, HOME and
# the XDG folders in its work folder, never the caller's: a script that
# sources it, called with a HOME and XDG folders of ours, writes into
# neither.
# usage: own_home.sh SOURCE_DIR
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
caller=$work/caller
mkdir "$caller"
said=$(HOME=$caller XDG_CONFIG_HOME=$caller/.config XDG_CACHE_HOME=$caller/.cache \
    XDG_DATA_HOME=$caller/.local/share XDG_STATE_HOME=$caller/.local/state bash -c '. "$1/tests/lib.sh"
    for folder in HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME; do
        mkdir -p "${!folder}" && touch "${!folder}/written" && echo "$folder=${!folder}"
    done' - "$1" 2>&1)
while IFS='=' read -r folder path; do
    [[ $path == "${TMPDIR:-/tmp}"/daylist-test.* ]] || fail "a test's $folder is $path"
done <<<"$said"
(($(wc -l <<<"$said") == 5)) || fail "the script said: $said"
[[ -z $(ls -A "$caller") ]] || fail "a test wrote into the caller's home: $(cd "$caller" && find . -mindepth 1)"
finish "a test's tools write into a home of its own"
