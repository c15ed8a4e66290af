// SPDX-License-Identifier: MIT
// In-process cost of the day walk: 3,650 days without headings to /dev/null,
// beside as many bare 21-byte writes and those plus the C library's
// conversion of each day's instant, the floor of what the program controls.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "day_list.h"

namespace {

constexpr std::int64_t days = 3650;
constexpr std::time_t start = 1798401600;  // 2026-12-27 20:00 UTC
constexpr char line[] = "2026-12-27 w52 Sun  \n";
const char* const zones[] = {"UTC", "Europe/Helsinki"};

int devNull()
{
    static const int fd = open("/dev/null", O_WRONLY);
    return fd;
}

void useZone(benchmark::State& state)
{
    setenv("TZ", zones[state.range(0)], 1);
    tzset();
    state.SetLabel(zones[state.range(0)]);
}

void floorWrites(benchmark::State& state)
{
    useZone(state);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < days; ++i)
            benchmark::DoNotOptimize(write(devNull(), line, sizeof line - 1));
    }
}

void floorWithConversion(benchmark::State& state)
{
    useZone(state);
    for (auto _ : state) {
        std::time_t day = start;
        for (std::int64_t i = 0; i < days; ++i, day += secondsPerDay) {
            std::tm fields{};
            benchmark::DoNotOptimize(localtime_r(&day, &fields));
            benchmark::DoNotOptimize(write(devNull(), line, sizeof line - 1));
        }
    }
}

void walk(benchmark::State& state)
{
    useZone(state);
    Options options;
    options.n = days;
    options.weekHeadings = false;
    for (auto _ : state) benchmark::DoNotOptimize(printDays(options, start, devNull()));
}

// Each run 15 times, interleaved by bench/run.sh: the median and the minimum.
void repeated(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(15);
    benchmark->ReportAggregatesOnly(true);
    benchmark->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

BENCHMARK(floorWrites)->Apply(repeated);
BENCHMARK(floorWithConversion)->Apply(repeated);
BENCHMARK(walk)->Apply(repeated);

}  // namespace

BENCHMARK_MAIN();
