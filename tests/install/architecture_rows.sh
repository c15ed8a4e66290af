#!/bin/bash
# SPDX-License-Identifier: MIT
# Both readers of tools/architectures.txt, tools/install-deps.sh and
# packaging/architectures.cmake, read a row alike, words apart by blanks or
# tabs, pass over blank rows and comments, and stop at a row that is not
# six words, naming it. They read a copy of their own here, and apt-get and
# sudo are stand-ins that only record a call. install-deps.sh asks for the
# packages that are missing alone.
# usage: architecture_rows.sh SOURCE_DIR
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
mkdir -p "$work/tools" "$work/packaging" "$work/bin"
cp "$1/tools/install-deps.sh" "$work/tools/"
cp "$1/packaging/architectures.cmake" "$work/packaging/"
echo '# nothing but the architectures' >"$work/tools/needs.txt"
for tool in apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$work/calls" >"$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done
# The host's own triplet, whose compiler g++ brings, and bash as the emulator:
# every tool a row names is there.
triplet=$(g++ -dumpmachine)
table=$work/tools/architectures.txt
printf '# a comment\n\none\tdeb-one\t%s\tbash\tpkg-a\tpkg-b\n  \t \ntwo  deb-two %s  bash pkg-a pkg-b\n' \
    "$triplet" "$triplet" >"$table"
echo 'include(${DIR}/packaging/architectures.cmake)
daylist_architectures(names)
daylist_architecture(deb-two row)
message("${names} ${row_TRIPLET} ${row_EMULATOR_PACKAGE}")' >"$work/read.cmake"
read_rows() { cmake -DDIR="$work" -P "$work/read.cmake" 2>&1; }

said=$(PATH="$work/bin:$PATH" bash "$work/tools/install-deps.sh" release 2>&1) || fail "install-deps.sh failed: $said"
[[ ! -e $work/calls ]] || fail "install-deps.sh asked for packages: $(cat "$work/calls")"
[[ $(read_rows) == "one;two $triplet pkg-b" ]] || fail "CMake read the rows as: $(read_rows)"

printf 'three deb-three %s bash\n' "$triplet" >>"$table"
said=$(PATH="$work/bin:$PATH" bash "$work/tools/install-deps.sh" release 2>&1)
status=$?
[[ $status == 2 && $said == *"not six words: three deb-three $triplet bash"* ]] ||
    fail "install-deps.sh on a row of four words: status $status, $said"
[[ ! -e $work/calls ]] || fail "install-deps.sh asked for packages: $(cat "$work/calls")"
said=$(read_rows) && fail "CMake took a row of four words: $said"
said=$(tr -s ' \n' '  ' <<<"$said")  # CMake folds its messages
[[ $said == *"not six words: three deb-three $triplet bash"* ]] || fail "CMake on a row of four words: $said"
# A package neither installed nor a command is asked for; one installed, or
# a command of its name on PATH, is not.
printf '# group packages\ntest daylist-no-such-package bash coreutils\n' >"$work/tools/needs.txt"
: >"$table"
said=$(PATH="$work/bin:$PATH" bash "$work/tools/install-deps.sh" test 2>&1)
[[ $said == "installing: daylist-no-such-package"* && -s $work/calls ]] || fail "install-deps.sh said: $said"
finish "both readers take blanks and tabs alike, pass over blank rows, and name a malformed one"
