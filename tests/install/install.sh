#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs the build into a prefix, checks that every file is there, and runs
# the installed program.
# usage: install.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1 prefix=$2
rm -rf "$prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/daylist share/man/man1/daylist.1.gz share/bash-completion/completions/daylist \
    share/zsh/site-functions/_daylist share/fish/vendor_completions.d/daylist.fish \
    share/doc/daylist/copyright share/doc/daylist/changelog.gz; do
    [[ -f $prefix/$file ]] || { echo "not installed: $file"; exit 1; }
done
[[ -x $prefix/bin/daylist ]] || { echo "bin/daylist is not executable"; exit 1; }

out=$(TZ=UTC bash "$(dirname "$0")/../pinned.sh" @1798401600 "$prefix/bin/daylist" -n 2 -lang "fi")
expected=$'2026-12-27 w52 su  \n2026-12-28 w53  \n2026-12-28 w53 ma  '
[[ $out == "$expected" ]] || { echo "installed program wrote: $out"; exit 1; }
echo "installed and ran: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
