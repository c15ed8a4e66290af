# SPDX-License-Identifier: MIT
# Sourced by every test script: the C locale for every tool whose output a
# test reads, a work folder that goes when the script ends (made writable
# first: copies of a read-only tree are read-only too), and one way to say a
# failure, a skip and the end.
#   fail TEXT...     says TEXT and counts a failure; the script goes on
#   skip TEXT...     says why the test cannot run and ends it as skipped
#   finish TEXT...   ends the script: TEXT when nothing failed, status 1 if anything did
set -euo pipefail
export LC_ALL=C
unset LANGUAGE
work=$(mktemp -d "${TMPDIR:-/tmp}/daylist-test.XXXXXX")
remove_work() { chmod -R u+rwX "$work" 2>/dev/null || true; rm -rf "$work"; }
trap remove_work EXIT
failures=0
# shellcheck disable=SC2317  # called by the scripts that source this file
fail() { echo "$*"; failures=$((failures + 1)); }
# shellcheck disable=SC2317
skip() { echo "skipped: $*"; exit 77; }
# shellcheck disable=SC2317
finish() {
    if [[ $failures == 0 ]]; then echo "$*"; exit 0; fi
    echo "$failures failed"
    exit 1
}

tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname "$tests_dir")

# installed_files PREFIX ZSH_FOLDER: the files an install under PREFIX
# writes, one a line in byte order, from packaging/installed-files.txt (which
# lists them for /usr); ZSH_FOLDER, relative to PREFIX or absolute, holds
# the zsh completion.
# shellcheck disable=SC2317
installed_files() {
    local prefix=${1%/} zsh=$2 file
    [[ $zsh == /* ]] || zsh=$prefix/$zsh
    while read -r file; do
        if [[ $file == */_daylist ]]; then
            echo "$zsh/_daylist"
        else
            echo "$prefix${file#/usr}"
        fi
    done <"$source_dir/packaging/installed-files.txt" | sort
}

# configured_zsh_folder BUILD_DIR: the DAYLIST_ZSH_COMPLETION_DIR the build
# was configured with, empty for the rule by prefix.
# shellcheck disable=SC2317
configured_zsh_folder() {
    sed -n 's/^DAYLIST_ZSH_COMPLETION_DIR:[A-Z]*=//p' "$1/CMakeCache.txt"
}

# zsh_folder BUILD_DIR PREFIX [rpm]: where that build puts the zsh
# completion under PREFIX: the configured folder, else site-functions, but
# Debian's vendor-completions under /usr for all but the .rpm.
# shellcheck disable=SC2317
zsh_folder() {
    local configured
    configured=$(configured_zsh_folder "$1")
    if [[ -n $configured ]]; then
        echo "$configured"
    elif [[ $2 =~ ^/usr/*$ && ${3-} != rpm ]]; then
        echo share/zsh/vendor-completions
    else
        echo share/zsh/site-functions
    fi
}
