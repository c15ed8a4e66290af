#!/bin/bash
# SPDX-License-Identifier: MIT
# What configure makes of a packager's surroundings, without a build. A
# packager's flags against the build's own hardening: each row configures
# the sources with the flags a packager gives and reads the compile and
# link lines the build generated for the program. Missing test tools: all
# named in one message.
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
# A flag the compiler rejects with the packager's flags is left out, and
# configure says so, naming the log its CMake writes the reason to. On x86
# GCC rejects -fcf-protection beside -mindirect-branch; no other
# architecture probes that flag, nor any of another architecture.
case $(uname -m) in
x86_64 | i?86)
    lines "-mindirect-branch=thunk" "" >/dev/null
    said=$(grep 'Hardening: -fcf-protection left out' "$work/configure.out")
    log=$(sed -n 's/.*(\(.*\) says why)$/\1/p' <<<"$said")
    [[ -n $said && -s $work/b/$log ]] ||
        fail "configure did not say which flag it left out, or where why is: ${said:-nothing}"
    ;;
esac
lines "" "" >/dev/null
grep -E -e '-m(branch-protection|indirect)|-fcf-protection left' "$work/configure.out" &&
    fail "a plain configure spoke of another architecture's flag"

# The time_t checks compile as the build does: a packager's flag that
# needs the build's -Wall does not make them fail, and where no 64-bit
# time_t compiles (as the checks' results given here say) configure stops.
lines "-Werror=format-security" "" >/dev/null
grep -qx 'DAYLIST_TIME_T_64:INTERNAL=1' "$work/b/CMakeCache.txt" ||
    fail "with CXXFLAGS=-Werror=format-security the time_t check failed"
if cmake -S "$source_dir" -B "$work/b32" -DDAYLIST_TIME_T_64=0 -DDAYLIST_TIME_BITS_64=0 >"$work/b32.out" 2>&1 ||
    ! grep -q 'time_t has 32 bits here' "$work/b32.out"; then
    fail "configure went on without a 64-bit time_t: $(tail -n 5 "$work/b32.out")"
fi

# Every missing test tool in one message: commands left off PATH, and,
# where a mount namespace may be made, GoogleTest and libfaketime hidden
# behind empty folders. The tools this machine lacks besides are named too.
hidden=(zsh fish mandoc shellcheck)
path=$(path_without "${hidden[@]}")
configure_without() {
    PATH=$path cmake -S "$source_dir" -B "$work/tools" -DBUILD_TESTING=ON -DDAYLIST_REQUIRE_TEST_TOOLS=ON 2>&1
}
# GoogleTest's header and its CMake package, and libfaketime's folder.
mapfile -t covered < <(compgen -G '/usr/lib/*/faketime' && compgen -G '/usr/lib/*/cmake/GTest' &&
    echo /usr/include/gtest)
if ((${#covered[@]} >= 3)) && unshare -r --mount true 2>/dev/null; then
    export -f configure_without
    export path source_dir work
    said=$(unshare -r --mount bash -c 'for folder; do mount -t tmpfs tmpfs "$folder" || exit; done
        configure_without' - "${covered[@]}")
    hidden+=(/usr/include/gtest/gtest.h '/usr/lib/*/faketime/libfaketime.so.1')
else
    echo "not checked: GoogleTest and libfaketime named with the others, which needs a mount namespace"
    said=$(configure_without)
fi
said=$(tr -s ' \n' '  ' <<<"$said")
[[ $said == *"the tests need "*": install them (tools/install-deps.sh installs all)"* ]] ||
    fail "configure with test tools missing said: $said"
for tool in "${hidden[@]}"; do
    [[ $said == *"the tests need "*"$tool"*": install them"* ]] ||
        fail "configure with $tool missing did not name it in its one message: $said"
done

# A static program of another architecture brings its unit tests unless
# told not to: configure lists them. Configure only looks its compiler and
# emulator up, so stand-ins serve.
arch=aarch64
[[ $(uname -m) == aarch64 ]] && arch=s390x
row=$(cmake -DDAYLIST_TARGET="$arch" -P "$source_dir/packaging/architectures.cmake" 2>&1)
triplet=$(sed -n 's/^triplet=//p' <<<"$row") emulator=$(sed -n 's/^emulator=//p' <<<"$row")
mkdir "$work/cross"
for tool in "$triplet-g++" "$emulator"; do
    printf '#!/bin/sh\nexit 1\n' >"$work/cross/$tool"
    chmod +x "$work/cross/$tool"
done
if PATH="$work/cross:$PATH" cmake -S "$source_dir" -B "$work/static" -DBUILD_TESTING=ON \
    -DDAYLIST_STATIC_ARCHITECTURES="$arch" >"$work/static.out" 2>&1; then
    listed=$(ctest --test-dir "$work/static" -N)
    grep -q " static\.$arch\.unit$" <<<"$listed" ||
        fail "the static program of $arch brings no unit tests of its own (static.$arch.unit)"
else
    fail "configure with the static program of $arch failed: $(tail -n 5 "$work/static.out")"
fi

finish "a packager's flags stand, the build adds what they leave out, every missing tool is named, and a static program brings its unit tests"
