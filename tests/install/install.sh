#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs the build under ROOT (DESTDIR) with --prefix /usr/local, where
# the completion tests then read it, checks that every file is there, and
# runs the installed program. ROOT keeps even an absolute folder the build
# was configured with off the machine.
# usage: install.sh BUILD_DIR ROOT
build=$1 root=$2
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
rm -rf "$root"

DESTDIR=$root cmake --install "$build" --prefix /usr/local >/dev/null
got=$(cd "$root" && find . -type f | sed 's|^\.||' | sort)
zsh=$(configured_zsh_folder "$build")
want=$(installed_files "$build" /usr/local "${zsh:-share/zsh/site-functions}")
[[ $got == "$want" ]] || fail "installed: $got"$'\n'"expected: $want"
program=$root$(installed_program "$build" /usr/local)
[[ -x $program ]] || fail "$program is not executable"

out=$(TZ=UTC bash "$tests_dir/pinned.sh" @$DAYLIST_SUNDAY "$program" -n 2 -lang "fi")
expected=$'2026-12-27 w52 su  \n2026-12-28 w53  \n2026-12-28 w53 ma  '
[[ $out == "$expected" ]] || fail "installed program wrote: $out"
finish "installed and ran: $(tr '\n' ' ' <<<"$got")"
