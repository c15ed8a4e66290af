#!/bin/bash
# SPDX-License-Identifier: MIT
# Prints the whole-process table from hyperfine's JSON: each of daylist's
# times beside the two floors, as ratios of medians and, in brackets, of
# minimums, and the memory and write figures bench/run.sh measured. The goal
# of every time is the converting floor, which pays the C library's
# conversion too; how much that costs beside a write differs from machine to
# machine, so the write floor's ratio is for information.
# usage: ratios.sh JSON_DIR PEAK_KIB_10 PEAK_KIB_1000000 WRITES LINES
set -euo pipefail
dir=$1 peak10=$2 peak1m=$3 writes=$4 lines=$5

# row FILE LABEL DIVISOR GOAL: each time in nanoseconds divided by DIVISOR
# (1000 for microseconds, the lines written for a time per line)
row() {
    jq -r --arg name "$2" --argjson per "$3" --arg goal "$4" '
        def cell(f): f * 1e9 / $per | round;
        def two: (. * 100 | round) as $r | "\($r / 100 | floor).\($r % 100 + 100 | tostring | .[1:])";
        def ratios(a; b): "\(a.median / b.median | two) (\(a.min / b.min | two))";
        .results as [$d, $w, $c] |
        "| \($name) | \(cell($d.median)) | \(cell($w.median)) | \(cell($c.median)) | " +
        "\(ratios($d; $w)) | \(ratios($d; $c)) | \($goal) |"
    ' "$dir/$1.json"
}

echo "| figure | daylist | write floor | converting floor | / write floor (for information) | / converting floor | goal |"
echo "|---|---|---|---|---|---|---|"
row startup "start-up, default run, UTC (us)" 1000 "<= 1.10 of converting floor"
row utc "-n 1000000, UTC (ns per line)" 1142857 "<= 1.10 of converting floor"
row helsinki "-n 1000000, Europe/Helsinki (ns per line)" 1142857 "<= 1.10 of converting floor"
echo "| peak memory, -n 10 / -n 1000000 (KiB) | $peak10 / $peak1m | | | | | flat |"
echo "| write calls / lines, -n 1000 | $writes / $lines | | | | | one write per line |"
