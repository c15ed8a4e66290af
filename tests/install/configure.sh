#!/bin/bash
# SPDX-License-Identifier: MIT
# What configure makes of a packager's surroundings, without a build. A
# packager's flags against the build's own hardening: each row configures
# the sources with the flags a packager gives and reads the compile and
# link lines the build generated for the program. Missing test tools: all
# named, each with its package, in one message.
# usage: configure.sh
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"

# lines CXXFLAGS LDFLAGS: the program's compile flags and link line.
lines() {
    rm -rf "$work/b"
    CXXFLAGS=$1 LDFLAGS=$2 cmake -S "$source_dir" -B "$work/b" >"$work/configure.out" 2>&1 ||
        { cat "$work/configure.out"; return 1; }
    cat "$work/b/CMakeFiles/daylist.dir/flags.make" "$work/b/CMakeFiles/daylist.dir/link.txt"
}
# count TEXT WORD: how often WORD stands in TEXT.
count() { { grep -oF -- "$2" <<<"$1" || true; } | wc -l; }

# CXXFLAGS | LDFLAGS | flag | times it must stand in the lines; rows of
# the same flags in a run share one configure.
given="(none yet)"
while IFS='|' read -r cxxflags ldflags flag times; do
    if [[ $given != "$cxxflags|$ldflags" ]]; then
        given="$cxxflags|$ldflags"
        got=$(lines "$cxxflags" "$ldflags") || fail "configure failed with CXXFLAGS=$cxxflags LDFLAGS=$ldflags"
    fi
    n=$(count "$got" "$flag")
    [[ $n == "$times" ]] ||
        fail "CXXFLAGS='$cxxflags' LDFLAGS='$ldflags': $flag stands $n times, not $times"
done <<'ROWS'
||-fstack-protector-strong|1
||-D_FORTIFY_SOURCE=3|1
||-Wl,-z,relro|1
||-Wl,-z,now|1
-O2 -D_FORTIFY_SOURCE=2|-Wl,-z,relro|-D_FORTIFY_SOURCE=3|0
-O2 -D_FORTIFY_SOURCE=2|-Wl,-z,relro|-Wl,-z,relro|1
-O2 -D_FORTIFY_SOURCE=2|-Wl,-z,relro|-Wl,-z,now|1
-fno-stack-protector|-Wl,-z,relro,-z,now|-fstack-protector-strong|0
-fno-stack-protector|-Wl,-z,relro,-z,now|-Wl,-z,relro|1
-fno-stack-protector|-Wl,-z,relro,-z,now|-Wl,-z,now|0
-Werror=format-security -D_GLIBCXX_ASSERTIONS|-Wl,-z,norelro|-fstack-protector-strong|1
-Werror=format-security -D_GLIBCXX_ASSERTIONS|-Wl,-z,norelro|-Wl,-z,relro|0
-Werror=format-security -D_GLIBCXX_ASSERTIONS|-Wl,-z,norelro|-Wl,-z,now|1
ROWS
grep -q 'Hardening: -mbranch-protection=standard left out' "$work/configure.out" ||
    [[ $(uname -m) == aarch64 ]] || fail "configure did not say which hardening flag it left out"

path=$(path_without zsh fish lintian shellcheck)
if said=$(PATH=$path cmake -S "$source_dir" -B "$work/tools" -DBUILD_TESTING=ON \
    -DDAYLIST_REQUIRE_TEST_TOOLS=ON 2>&1 | tr -s ' \n' '  '); then
    fail "configure with test tools missing succeeded"
fi
wanted="the tests need zsh (the zsh package), fish (the fish package), lintian (the lintian package),"
wanted+=" shellcheck (the shellcheck package): install them"
[[ $said == *"$wanted"* ]] || fail "configure with test tools missing said: $said"

finish "a packager's flags stand, the build adds what they leave out, and every missing tool is named"
