#!/bin/bash
# SPDX-License-Identifier: MIT
# Staged installs (DESTDIR) with --prefix /usr, as the package has it, and
# --prefix /usr/local, as a source install has it: every file lands where it
# belongs, and a zsh and a fish started with no settings find the
# completions there, their default search paths moved into the staging
# folder. fish 4.0 and older read nothing under /usr/local by themselves;
# README's one step, a link in /etc/fish/completions, makes every fish find
# the completion there. These
# rules are held in a build of the default folders; the build given, to the
# folders it was configured with; DAYLIST_ZSH_COMPLETION_DIR and an
# absolute bin folder, in builds of their own.
# usage: prefixes.sh BUILD_DIR
build=$1
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"

# stage PREFIX ROOT: installs into ROOT and lists the files there. It runs in
# a command substitution, where fail would be lost: a failed install is said
# on standard error, and its list then differs from the one expected.
stage() {
    local prefix=$1 root=$2
    DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null ||
        echo "cmake --install --prefix $prefix failed" >&2
    (cd "$root" && find . -type f -o -type l | sed 's|^\./|/|' | sort | tr '\n' ' ')
}

# zsh_finds ROOT: what compinit in a new zsh maps daylist to, with its
# default fpath looked up inside ROOT. -D alone: compinit writes no dump
# (a later -d FILE turns the dump back on, and its rename replaces FILE).
zsh_finds() {
    env -i PATH=/usr/bin:/bin ROOT="$1" zsh -fc \
        'fpath=(${fpath/#/$ROOT} $fpath); autoload -Uz compinit; compinit -u -D
         print -r -- ${_comps[daylist]:-nothing}'
}

# fish_offers ROOT PREFIX LINE: what a new fish, reading its default
# completion folders inside ROOT, offers at the end of LINE. fish loads a
# command's completions only when the command is on PATH.
fish_offers() {
    env -i PATH="$1$2/bin:/usr/bin:/bin" HOME="$work/home" ROOT="$1" fish -c \
        'set fish_complete_path $ROOT$fish_complete_path; complete -C $argv[1]' "$3" |
        cut -f 1 | tr '\n' ' '
}
mkdir -p "$work/home"

expected_files() {  # expected_files PREFIX ZSH_FOLDER: the list stage gives
    installed_files "$build" "$@" | tr '\n' ' '
}

# configured ZSH_FOLDER [OPTION...]: the build of this script's own, with
# default folders but for those given. Only where the files go is tested
# here, and the folders change no compiled file: the program is the given
# build's, copied in, and only the documents are built.
configured() {
    local zsh=$1
    shift
    cmake -S "$source_dir" -B "$work/own" -DDAYLIST_HARDENING=OFF -DCMAKE_INSTALL_BINDIR=bin \
        "-DDAYLIST_ZSH_COMPLETION_DIR=$zsh" "$@" >/dev/null &&
        cp "$given/daylist" "$work/own/daylist" &&
        cmake --build "$work/own" --target documents >/dev/null ||
        fail "a build with DAYLIST_ZSH_COMPLETION_DIR=$zsh $* failed"
    build=$work/own
}
given=$build
given_record=$(cat "$build/install_record.txt" 2>/dev/null || true)
configured ""

got=$(stage /usr "$work/usr")
want=$(expected_files /usr share/zsh/vendor-completions)
[[ $got == "$want" ]] || fail "--prefix /usr installed: $got; expected: $want"
# PACKAGING.md lists the same files.
readme=$(sed -n '/With `--prefix \/usr` an install writes these files/,/^(`installed-files.txt`/p' "$source_dir/PACKAGING.md" |
    sed -n 's|^    \(/usr/.*\)$|\1|p' | sort | tr '\n' ' ')
[[ $readme == "$want" ]] || fail "PACKAGING.md lists the files under /usr as: $readme; the build: $want"
[[ $(zsh_finds "$work/usr") == _daylist ]] || fail "zsh finds no completion under /usr"
[[ $(fish_offers "$work/usr" /usr 'daylist --la') == "--lang " ]] || fail "fish finds no completion under /usr"

got=$(stage /usr/local "$work/local")
want=$(expected_files /usr/local share/zsh/site-functions)
[[ $got == "$want" ]] || fail "--prefix /usr/local installed: $got; expected: $want"
[[ $(zsh_finds "$work/local") == _daylist ]] || fail "zsh finds no completion under /usr/local"
# README: fish 4.0 and older read nothing under /usr/local by themselves,
# 4.9 and later do; it says nothing of the versions between.
fish_version=$(fish --version | sed -n 's/.* \([0-9]*\)\.\([0-9]*\).*/\1 \2/p')
read -r fish_major fish_minor <<<"$fish_version"
by_itself=$(fish_offers "$work/local" /usr/local 'daylist --la')
if ((fish_major < 4 || (fish_major == 4 && fish_minor == 0))); then
    [[ -z $by_itself ]] || fail "fish $fish_major.$fish_minor reads /usr/local by itself: README says it does not"
elif ((fish_major > 4 || fish_minor >= 9)); then
    [[ $by_itself == "--lang " ]] ||
        fail "fish $fish_major.$fish_minor does not read /usr/local by itself: README says it does"
fi
# The admin's folder, made as an admin with the usual umask has it.
(umask 022 && mkdir -p "$work/local/etc/fish/completions")
ln -s "$work/local/usr/local/share/fish/vendor_completions.d/daylist.fish" "$work/local/etc/fish/completions/"
[[ $(fish_offers "$work/local" /usr/local 'daylist --la') == "--lang " ]] ||
    fail "fish finds no completion under /usr/local after README's step"

# Any other prefix is read through site-functions as well; /usr with
# trailing slashes is still /usr.
got=$(stage /opt/daylist "$work/opt")
[[ $got == *" /opt/daylist/share/zsh/site-functions/_daylist "* ]] || fail "--prefix /opt/daylist installed: $got"
got=$(stage /usr// "$work/slashes")
[[ $got == *" /usr/share/zsh/vendor-completions/_daylist "* ]] || fail "--prefix /usr// installed: $got"

# uninstall removes every file of the last install and nothing else: the
# folders stay, as CMake's own install leaves them, and a file another
# program put there stays too.
# uninstalled ROOT: the files that stand in ROOT after an install there and uninstall.
uninstalled() {
    stage /usr/local "$1" >/dev/null
    DESTDIR=$1 cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall target failed"
    (cd "$1" && find . ! -type d | sort | tr '\n' ' ')
}
mkdir -p "$work/kept/usr/local/share/man/man1"
touch "$work/kept/usr/local/share/man/man1/other.1"
left=$(uninstalled "$work/kept")
[[ $left == "./usr/local/share/man/man1/other.1 " ]] || fail "after uninstall there stand: $left"
[[ -d $work/kept/usr/local/bin ]] || fail "uninstall removed a folder"
left=$(uninstalled "$work/new/deeper/root")
[[ $left == "" && -d $work/new/deeper/root ]] || fail "after uninstall under a new DESTDIR there stand: $left"

# Asked for another place (no DESTDIR, another, or a relative one, which
# the target would resolve in the build folder), uninstall removes nothing,
# says where the last install went, fails, and keeps its record. The prefix
# is a folder of the test's own, so that even a broken refusal acts on the
# test's folders alone: without DESTDIR on the prefix itself. Each place
# holds a copy of the install, which such a fault would remove.
prefix=$work/prefix
stage "$prefix" "$work/elsewhere" >/dev/null
files_in() { (cd "$1" && find . -type f | sort | tr '\n' ' '); }
installed=$(files_in "$work/elsewhere")
mkdir -p "$prefix" "$work/decoy" "$work/own/elsewhere"
for copy in "$work/decoy" "$work/own/elsewhere"; do cp -a "$work/elsewhere/." "$copy"; done
cp -a "$work/elsewhere$prefix/." "$prefix"
in_prefix=$(files_in "$prefix")
for destdir in "" "$work/decoy" elsewhere; do
    # CMake folds the message's lines.
    if said=$(cd "$work" && DESTDIR=$destdir cmake --build "$build" --target uninstall 2>&1 | tr -s ' \n' '  '); then
        fail "uninstall with DESTDIR='$destdir' succeeded after an install into $work/elsewhere"
    fi
    [[ $said == *"the last install went into DESTDIR '$work/elsewhere' under the prefix $prefix"* ]] ||
        fail "uninstall with DESTDIR='$destdir' said: $said"
done
[[ $(files_in "$work/elsewhere") == "$installed" && -s $DAYLIST_INSTALL_RECORD ]] ||
    fail "a refused uninstall removed files or its record"
[[ $(files_in "$work/decoy") == "$installed" && $(files_in "$work/own/elsewhere") == "$installed" &&
    $(files_in "$prefix") == "$in_prefix" ]] || fail "a refused uninstall removed files elsewhere"
DESTDIR=$work/elsewhere cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall target failed"
left=$(cd "$work/elsewhere" && find . ! -type d)
[[ -z $left ]] || fail "after uninstall there stand: $left"
[[ ! -e $build/install_record.txt && $(cat "$given/install_record.txt" 2>/dev/null) == "$given_record" ]] ||
    fail "a staged install became the build's record of its install"

# Every installed file and folder is one a user can read, whatever the
# umask of the one who installs: 0755 for folders and the program, 0644
# for the rest.
modes() {  # modes ROOT: the entries under ROOT whose mode is not as above
    (cd "$1" && find . -mindepth 1 \( -type d -o -path '*/bin/daylist' \) ! -perm 0755 -printf '%m %p\n' &&
        find . -type f ! -path '*/bin/daylist' ! -perm 0644 -printf '%m %p\n')
}
(umask 077 && stage /usr/local "$work/umask" >/dev/null)
for root in "$work/usr" "$work/local" "$work/umask"; do
    wrong=$(modes "$root")
    [[ -z $wrong ]] || fail "modes under ${root##*/}: $wrong"
done

# DAYLIST_ZSH_COMPLETION_DIR, as configured, relative to the prefix or
# absolute, since the folder is fixed when configuring. A build given with
# the folder configured is held to it too.
configured share/zsh/functions
got=$(stage /usr "$work/relative")
[[ $got == *" /usr/share/zsh/functions/_daylist "* && $got != *vendor-completions* ]] ||
    fail "DAYLIST_ZSH_COMPLETION_DIR=share/zsh/functions installed: $got"
configured /etc/zsh/completions
got=$(stage /usr/local "$work/absolute")
[[ " $got" == *" /etc/zsh/completions/_daylist "* && $got != *site-functions* ]] ||
    fail "DAYLIST_ZSH_COMPLETION_DIR=/etc/zsh/completions installed: $got"

# An absolute bin folder, as GNUInstallDirs allows, stripped as a package's is.
configured "" -DCMAKE_INSTALL_BINDIR=/usr/bin
DESTDIR=$work/bin cmake --install "$build" --prefix /usr --strip >/dev/null ||
    fail "cmake --install --strip with CMAKE_INSTALL_BINDIR=/usr/bin failed"
file "$work/bin/usr/bin/daylist" | grep -q ', stripped' ||
    fail "CMAKE_INSTALL_BINDIR=/usr/bin: no stripped /usr/bin/daylist"

build=$given
got=$(stage /usr "$work/given")
zsh=$(configured_zsh_folder "$build")
want=$(expected_files /usr "${zsh:-share/zsh/vendor-completions}")
[[ $got == "$want" ]] || fail "the build given installed: $got; expected: $want"

finish "installed under /usr and /usr/local where zsh and fish look"
