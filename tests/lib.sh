# SPDX-License-Identifier: MIT
# shellcheck disable=SC2317  # the functions here are called by the scripts that source this file
# Sourced by every test script: the C locale for every tool whose output a
# test reads, a work folder that goes when the script ends (made writable
# first: copies of a read-only tree are read-only too), and one way to say a
# failure and the end (a test whose tool is missing is skipped by CMake's
# daylist_test before it starts).
#   fail TEXT...     says TEXT and counts a failure; the script goes on
#   finish TEXT...   ends the script: TEXT when nothing failed, status 1 if anything did
# No -e: a script says each failure with fail and goes on to the next check.
set -uo pipefail
export LC_ALL=C
unset LANGUAGE
# Without its work folder a script stops here, before it writes anything:
# every path it writes is made from it, and an empty one is a path from /.
work=$(mktemp -d "${TMPDIR:-/tmp}/daylist-test.XXXXXX" 2>/dev/null) || work=
if [[ -z $work || ! -d $work || ! -w $work ]]; then
    echo "cannot make a work folder in ${TMPDIR:-/tmp}: set TMPDIR to a folder this user can write"
    exit 1
fi
remove_work() { chmod -R u+rwX "$work" 2>/dev/null || true; rm -rf "$work"; }
trap remove_work EXIT
# Every tool a test runs has a home of the test's own (rpm, rpmlint and the
# shells write there), never the caller's, which may also be unset.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
    XDG_DATA_HOME=$work/home/.local/share XDG_STATE_HOME=$work/home/.local/state
mkdir "$HOME"
# A test's staged install keeps its record for uninstall in the work
# folder, never as the build's own.
export DAYLIST_INSTALL_RECORD=$work/install-record.txt
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }
finish() {
    if [[ $failures == 0 ]]; then echo "$*"; exit 0; fi
    echo "$failures failed"
    exit 1
}

tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck disable=SC2034  # read by the scripts that source this file
source_dir=$(dirname "$tests_dir")

# path_without TOOL...: a folder to use as PATH, holding every command on
# PATH but the TOOLs.
path_without() {
    local path=$work/path-without folders folder tool name skip
    mkdir -p "$path"
    IFS=: read -ra folders <<<"$PATH"
    for folder in "${folders[@]}"; do
        for tool in "$folder"/*; do
            name=${tool##*/}
            for skip in "$@"; do [[ $name == "$skip" ]] && continue 2; done
            [[ -e $path/$name || -L $path/$name ]] || ln -s "$tool" "$path/$name"
        done
    done
    echo "$path"
}

# under PREFIX FILE: FILE, relative to PREFIX or absolute, as a full path.
under() {
    if [[ $2 == /* ]]; then echo "$2"; else echo "${1%/}/$2"; fi
}

# installed_files BUILD_DIR PREFIX ZSH_FOLDER: the files an install of that
# build under PREFIX writes, one a line in byte order, from the list the
# build wrote beside its install rules; ZSH_FOLDER, relative to PREFIX or
# absolute, holds the zsh completion.
installed_files() {
    local file zsh
    zsh=$(under "$2" "$3")
    while read -r file; do
        if [[ $file == ZSH/* ]]; then
            echo "$zsh/${file#ZSH/}"
        else
            under "$2" "$file"
        fi
    done <"$1/installed-files.txt" | sort
}

# installed_program BUILD_DIR PREFIX: where an install of that build under
# PREFIX puts the program.
installed_program() {
    under "$2" "$(head -n 1 "$1/installed-files.txt")"
}

# configured_zsh_folder BUILD_DIR: the DAYLIST_ZSH_COMPLETION_DIR the build
# was configured with, empty for the rule by prefix, which the callers
# write out as the folder they expect there.
configured_zsh_folder() {
    sed -n 's/^DAYLIST_ZSH_COMPLETION_DIR:[A-Z]*=//p' "$1/CMakeCache.txt"
}

# needs_c_library_alone PROGRAM WHAT: PROGRAM loads the C library and
# nothing else (its loader may be named too), or WHAT fails.
needs_c_library_alone() {
    local needed
    needed=$(readelf -dW "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p') ||
        { fail "readelf cannot read $1"; return; }
    grep -qx 'libc\.so\.6' <<<"$needed" || fail "$2 program does not load the C library: $needed"
    needed=$(grep -vx -e 'libc\.so\.6' -e 'ld-linux[-a-z0-9_.]*\.so\.[0-9]*' -e 'ld[0-9]*\.so\.[0-9]*' <<<"$needed")
    [[ -z $needed ]] || fail "$2 program loads more than the C library: $needed"
}

# usage_options DAYLIST [boolean]: the name of each option DAYLIST's usage
# text lists, a line each, without its hyphen; with "boolean", those alone
# that the text gives no value type.
usage_options() {
    local usage
    usage=$("$1" -h 2>&1)
    if [[ ${2-} == boolean ]]; then
        sed -n 's/^  -\([^ \t]*\)\(\t.*\)\{0,1\}$/\1/p' <<<"$usage"
    else
        sed -n 's/^  -\([^ \t]*\).*/\1/p' <<<"$usage"
    fi
}
