#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds daylist and its benchmarks in Release mode, installing what they
# need, and prints the tables bench/README.md shows: whole-process times from
# hyperfine beside two floors (bench/floor.c), start-up as built three ways,
# peak memory, writes per line, and the tools a user would pick instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
daylist=$PWD/build-bench/daylist floor=$PWD/build-bench/bench/floor
json=$PWD/build-bench/hyperfine  # kept for a closer look
mkdir -p "$json"
# A number with two decimals, for jq.
two='def two: (. * 100 | round) as $c | "\($c / 100 | floor).\($c % 100 + 100 | tostring | .[1:])";'

# time_three NAME RUNS DAYS: daylist (a default run, of 30 days, where DAYS
# is empty), the write floor and the converting floor in one hyperfine
# call, so that a noisy machine slows all three alike.
time_three() {
    hyperfine -N --style none --warmup 3 --runs "$2" --export-json "$json/$1.json" \
        -n daylist "$daylist${3:+ -n $3}" -n "write floor" "$floor -r ${3:-30}" \
        -n "converting floor" "$floor -c ${3:-30}" >/dev/null 2>&1
}
# row NAME LABEL DIVISOR: each time in nanoseconds divided by DIVISOR (1000
# for microseconds, the lines written for a time per line), and daylist's
# ratios to the floors, of medians and, in brackets, of minimums.
row() {
    jq -r --arg name "$2" --argjson per "$3" "$two"'
        def cell(f): f * 1e9 / $per | round;
        def ratios(a; b): "\(a.median / b.median | two) (\(a.min / b.min | two))";
        .results as [$d, $w, $c] |
        "| \($name) | \(cell($d.median)) | \(cell($w.median)) | \(cell($c.median)) | " +
        "\(ratios($d; $w)) | \(ratios($d; $c)) | <= 1.10 of converting floor |"' "$json/$1.json"
}
# The bench build is a plain Release configure, as a distribution builds
# it. Beside it, in one call with the floors: the same build installed
# stripped, as the .deb and the .rpm hold it, and the program fully static,
# as the release's binary tarballs hold it.
packaged=$PWD/build-bench/packaged static=$PWD/build-bench/fully-static
rm -rf "$packaged"
DESTDIR=$packaged DAYLIST_INSTALL_RECORD=$packaged.record cmake --install build-bench --prefix /usr --strip >/dev/null
cmake -S . -B "$static" -DCMAKE_BUILD_TYPE=Release -DDAYLIST_FULLY_STATIC=ON >/dev/null
cmake --build "$static" --target daylist >/dev/null
TZ=UTC hyperfine -N --style none --warmup 3 --runs 1000 --export-json "$json/runtime.json" \
    -n "plain build" "$daylist" -n "as the .deb and .rpm hold it" "$packaged/usr/bin/daylist" \
    -n "fully static" "$static/daylist" -n "write floor" "$floor" \
    -n "converting floor" "$floor -c 30" >/dev/null 2>&1
TZ=UTC time_three startup 1000 ""
TZ=UTC time_three utc 15 1000000
TZ=Europe/Helsinki time_three helsinki 10 1000000

# The peers, each writing the lines daylist -week-headings=false writes
# (checked before it is timed, again where a run straddled midnight), in
# one hyperfine call a figure: dateutils' dseq, GNU date over a file of
# dates (at start-up alone), and a Python loop over datetime.
python_days='import datetime, sys; d = datetime.date.today(); sys.stdout.writelines(f"{x:%Y-%m-%d} w{x.isocalendar()[1]:02d} {x:%a}  \n" for x in (d + datetime.timedelta(days=i) for i in range(int(sys.argv[1]))))'
peer_commands() {  # peer_commands DAYS: NAME and COMMAND pairs, a line each
    local first last
    first=$(date +%F) last=$(date -d "$first +$(($1 - 1)) days" +%F)
    printf '%s\n' "daylist" "$daylist -n $1 -week-headings=false" \
        "dateutils.dseq" "dateutils.dseq $first $last -f '%F w%V %a  '" \
        "python3" "/usr/bin/python3 -c '$python_days' $1"
    (($1 > 30)) && return
    for ((i = 0; i < $1; i++)); do date -d "$first +$i days" +%F; done >"$json/dates"
    printf '%s\n' "GNU date" "date -f $json/dates '+%F w%V %a  '"
}
peer_figure() {  # peer_figure NAME DAYS [PIPE]: one hyperfine call, all checked first
    local name=$1 days=$2 pipe=${3-} args=() label command want
    for _ in 1 2; do
        want=$("$daylist" -n "$days" -week-headings=false)
        local same=true
        while read -r label && read -r command; do
            [[ $(bash -c "$command") == "$want" ]] || same=false
            args+=(-n "$label" "$command$pipe")
        done < <(peer_commands "$days")
        $same && break
        args=()
    done
    $same || { echo "a peer does not write daylist's lines for $days days" >&2; return 1; }
    local mode=(-N)
    [[ -n $pipe ]] && mode=(--shell=bash)
    hyperfine "${mode[@]}" --style none --warmup 3 --runs 30 --export-json "$json/$name.json" "${args[@]}" >/dev/null 2>&1
}
peers() {
    TZ=UTC peer_figure peers-startup 30
    TZ=UTC peer_figure peers-null 100000
    TZ=UTC peer_figure peers-pipe 100000 " | cat >/dev/null"
    echo "| figure | daylist | dateutils.dseq | python3 | GNU date |"
    echo "|---|---|---|---|---|"
    for figure in "startup:start-up, 30 days (ms)" "null:100,000 days to /dev/null (ms)" "pipe:100,000 days to a pipe (ms)"; do
        jq -r --arg name "${figure#*:}" "$two"'.results as $r | ($r[0].median) as $d |
            def cell(n): ($r | map(select(.command == n))) as $m |
                if ($m | length) == 0 then "" else ($m[0].median / $d | two) + " of daylist" end;
            "| \($name) | \($d * 1e4 | round / 10) | \(cell("dateutils.dseq")) | \(cell("python3")) | \(cell("GNU date")) |"' \
            "$json/peers-${figure%%:*}.json"
    done
}
peak() {  # peak DAYS: the least peak resident size of five runs, in KiB
    local least=""
    for _ in 1 2 3 4 5; do
        local kib
        kib=$(TZ=UTC /usr/bin/time -f %M "$daylist" -n "$1" 2>&1 >/dev/null)
        [[ -z $least || $kib -lt $least ]] && least=$kib
    done
    echo "$least"
}
floors() {  # floors NAME: the converting floor's median over the write floor's
    jq -r '.results as [$d, $w, $c] | $c.median / $w.median * 100 | round / 100' "$json/$1.json"
}
lines=$(TZ=UTC "$daylist" -n 1000 | wc -l)
writes=$(TZ=UTC strace -c -e trace=write -o /dev/stderr "$daylist" -n 1000 2>&1 >/dev/null |
    awk '$NF == "write" { print $4 }')

echo "Measured on: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
    "$(nproc) cores, Linux $(uname -r), $(ldd --version | head -n 1 | sed 's/.* //') glibc"
echo
echo "## Whole process"
echo
# The goal of every time is the converting floor, which pays the C
# library's conversion too: what that costs beside a write differs from
# machine to machine, so the write floor's ratio is for information.
echo "| figure | daylist | write floor | converting floor | / write floor (for information) | / converting floor | goal |"
echo "|---|---|---|---|---|---|---|"
row startup "start-up, default run, UTC (us)" 1000
row utc "-n 1000000, UTC (ns per line)" 1142857
row helsinki "-n 1000000, Europe/Helsinki (ns per line)" 1142857
echo "| peak memory, -n 10 / -n 1000000 (KiB) | $(peak 10) / $(peak 1000000) | | | | | flat |"
echo "| write calls / lines, -n 1000 | $writes / $lines | | | | | one write per line |"
echo
echo "Converting floor / write floor, medians: $(floors utc) in UTC, $(floors helsinki) in Europe/Helsinki"
echo
echo "## Start-up of a default run in UTC, as each build links the program (us, medians; minimums in brackets)"
echo
jq -r '.results as $r | ($r | map(select(.command == "converting floor"))[0]) as $c |
    def us(f): f * 1e6 | round;
    def ratio(a; b): a / b * 100 | round / 100;
    "| program | start-up | / converting floor |\n|---|---|---|",
    ($r[] | "| \(.command) | \(us(.median)) (\(us(.min))) | \(ratio(.median; $c.median)) (\(ratio(.min; $c.min))) |")' \
    "$json/runtime.json"
echo
echo "## Beside what a user would pick instead (-week-headings=false: no peer writes headings)"
echo
peers
