#!/bin/bash
# Builds daylist and its benchmarks in Release mode and prints their tables.
# Every figure is a ratio against a floor measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
echo "## Whole process"
build-bench/bench/process_bench "$PWD/build-bench/daylist" "$PWD/build-bench/bench/floor"
echo
echo "## In process"
build-bench/bench/day_list_bench --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true
