#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds daylist and its benchmarks in Release mode and prints their tables:
# whole-process times from hyperfine, each set beside two floors timed in the
# same call (bench/floor.c), peak memory from GNU time, writes per line from
# strace, and the in-process walk from Google Benchmark. Installs hyperfine,
# jq, GNU time, strace and Google Benchmark from Debian's archive when they
# are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh bench

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
daylist=$PWD/build-bench/daylist floor=$PWD/build-bench/bench/floor
json=$PWD/build-bench/hyperfine  # kept for a closer look
mkdir -p "$json"

# time_three NAME RUNS DAYS: daylist, the write floor and the converting floor in
# one hyperfine call, so that a noisy machine slows all three alike.
time_three() {
    local name=$1 runs=$2 days=$3 args=() write_floor=("$floor")
    if [[ $days != default ]]; then
        args=(-n "$days")
        write_floor=("$floor" -r "$days")
    fi
    hyperfine -N --style none --warmup 3 --runs "$runs" --export-json "$json/$name.json" \
        -n daylist "$daylist ${args[*]}" -n "write floor" "${write_floor[*]}" \
        -n "converting floor" "$floor -c ${days/default/30}" >/dev/null 2>&1
}
# The same program with the shared C++ runtime (DAYLIST_STATIC_CXX_RUNTIME=OFF).
shared=$PWD/build-bench/shared-runtime
cmake -S . -B "$shared" -DCMAKE_BUILD_TYPE=Release -DDAYLIST_STATIC_CXX_RUNTIME=OFF >/dev/null
cmake --build "$shared" --target daylist >/dev/null
TZ=UTC hyperfine -N --style none --warmup 3 --runs 1000 --export-json "$json/runtime.json" \
    -n "linked in" "$daylist" -n shared "$shared/daylist" >/dev/null 2>&1
TZ=UTC time_three startup 1000 default
TZ=UTC time_three utc 15 1000000
TZ=Europe/Helsinki time_three helsinki 10 1000000

peak() {  # peak DAYS: the least peak resident size of five runs, in KiB
    local least=""
    for _ in 1 2 3 4 5; do
        local kib
        kib=$(TZ=UTC /usr/bin/time -f %M "$daylist" -n "$1" 2>&1 >/dev/null)
        [[ -z $least || $kib -lt $least ]] && least=$kib
    done
    echo "$least"
}
lines=$(TZ=UTC "$daylist" -n 1000 | wc -l)
writes=$(TZ=UTC strace -c -e trace=write -o /dev/stderr "$daylist" -n 1000 2>&1 >/dev/null |
    awk '$NF == "write" { print $4 }')

echo "Measured on: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
    "$(nproc) cores, Linux $(uname -r), $(ldd --version | head -n 1 | sed 's/.* //') glibc"
echo
echo "## Whole process"
echo
bash bench/ratios.sh "$json" "$(peak 10)" "$(peak 1000000)" "$writes" "$lines"
echo
echo "Converting floor / write floor, medians: $(jq -r '.results as [$d, $w, $c] | $c.median / $w.median * 100 | round / 100' "$json/utc.json") in UTC, $(jq -r '.results as [$d, $w, $c] | $c.median / $w.median * 100 | round / 100' "$json/helsinki.json") in Europe/Helsinki"
echo
echo "## The C++ runtime, start-up of a default run in UTC (us, medians; minimums in brackets)"
echo
jq -r '.results as [$s, $d] |
    def us(f): f * 1e6 | round;
    "| linked in | shared | shared / linked in |\n|---|---|---|\n" +
    "| \(us($s.median)) (\(us($s.min))) | \(us($d.median)) (\(us($d.min))) | " +
    "\($d.median / $s.median * 100 | round / 100) (\($d.min / $s.min * 100 | round / 100)) |"' "$json/runtime.json"
echo
echo "## In process"
echo
build-bench/bench/day_list_bench --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true \
    2>/dev/null | sed -n '/^3,650 days/,$p'
