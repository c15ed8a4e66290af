#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds daylist in Release mode with its floors (bench/floor.c), installs
# what the figures need, and prints bench/README.md's tables: hyperfine's
# times of daylist beside the floors, as built three ways, and beside the
# tools a user would pick instead; then peak memory and writes per line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh bench
cmake --preset bench >/dev/null && cmake --build --preset bench >/dev/null
build=$PWD/build-bench daylist=$PWD/build-bench/daylist floor=$PWD/build-bench/bench/floor
# Beside the plain build: the program installed stripped, as the packages
# hold it, and fully static, as the binary tarballs hold it.
rm -rf "$build/packaged"
DESTDIR=$build/packaged DAYLIST_INSTALL_RECORD=$build/packaged.record \
    cmake --install "$build" --prefix /usr --strip >/dev/null
cmake -S . -B "$build/static" -DCMAKE_BUILD_TYPE=Release -DDAYLIST_FULLY_STATIC=ON >/dev/null
cmake --build "$build/static" --target daylist >/dev/null
# figure TITLE RUNS [--shell] NAME COMMAND...: one hyperfine call, so that
# a noisy machine slows every command alike, as a table.
figure() {
    local title=$1 runs=$2 mode=(-N) args=()
    shift 2
    [[ $1 == --shell ]] && { mode=(--shell=bash); shift; }
    while (($#)); do args+=(-n "$1" "$2"); shift 2; done
    hyperfine "${mode[@]}" --style none --warmup 3 --runs "$runs" --export-markdown "$build/figure.md" "${args[@]}" >/dev/null 2>&1
    printf '## %s\n\n%s\n\n' "$title" "$(cat "$build/figure.md")"
}
# The peers write what daylist -week-headings=false writes, checked first:
# dateutils' dseq, a Python loop over datetime, GNU date over a file of dates.
python='import datetime, sys; d = datetime.date.today(); sys.stdout.writelines(f"{x:%Y-%m-%d} w{x.isocalendar()[1]:02d} {x:%a}  \n" for x in (d + datetime.timedelta(days=i) for i in range(int(sys.argv[1]))))'
peers() {  # peers DAYS [PIPE]: NAME COMMAND pairs, each checked
    local first last
    first=$(date +%F) last=$(date -d "$first +$(($1 - 1)) days" +%F)
    for ((i = 0; i < $1 && $1 <= 30; i++)); do date -d "$first +$i days" +%F; done >"$build/dates"
    set -- "$1" "${2-}" daylist "$daylist -n $1 -week-headings=false" \
        dateutils.dseq "dateutils.dseq $first $last -f '%F w%V %a  '" python3 "/usr/bin/python3 -c '$python' $1"
    (($1 <= 30)) && set -- "$@" "GNU date" "date -f $build/dates '+%F w%V %a  '"
    local want pipe=$2
    want=$(bash -c "$4")
    shift 2
    while (($#)); do
        [[ $(bash -c "$2") == "$want" ]] || { echo "$1 does not write daylist's lines" >&2; return 1; }
        printf '%s\n%s\n' "$1" "$2$pipe"
        shift 2
    done
}

export TZ=UTC
echo "Measured on: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
    "$(nproc) cores, Linux $(uname -r), $(ldd --version | head -n 1 | sed 's/.* //') glibc"
echo
figure "Start-up of a default run, UTC" 1000 daylist "$daylist" \
    "write floor" "$floor -r 30" "converting floor" "$floor -c 30"
figure "A million days (1,142,857 lines), UTC" 15 daylist "$daylist -n 1000000" \
    "write floor" "$floor -r 1000000" "converting floor" "$floor -c 1000000"
TZ=Europe/Helsinki figure "A million days, Europe/Helsinki" 10 daylist "$daylist -n 1000000" \
    "write floor" "$floor -r 1000000" "converting floor" "$floor -c 1000000"
figure "Start-up as each build links the program, UTC" 1000 "plain build" "$daylist" \
    "as the .deb and .rpm hold it" "$build/packaged/usr/bin/daylist" "fully static" "$build/static/daylist" \
    "converting floor" "$floor -c 30"
for days in 30 100000; do
    mapfile -t pairs < <(peers "$days")
    figure "Beside the peers: $days days to /dev/null (-week-headings=false)" 30 "${pairs[@]}"
done
mapfile -t pairs < <(peers 100000 " | cat >/dev/null")
figure "Beside the peers: 100000 days to a pipe" 30 --shell "${pairs[@]}"
peak() {  # peak DAYS: the least peak resident size of five runs, in KiB
    for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$daylist" -n "$1" 2>&1 >/dev/null; done | sort -n | head -n 1
}
echo "Peak memory (KiB, least of five runs): $(peak 10) for -n 10, $(peak 1000000) for -n 1000000"
echo "Write calls for -n 1000: $(strace -c -e trace=write -o /dev/stderr "$daylist" -n 1000 2>&1 >/dev/null |
    awk '$NF == "write" { print $4 }'), for $("$daylist" -n 1000 | wc -l) lines"
