// SPDX-License-Identifier: MIT
// In-process cost of the day walk: 3,650 days from a fixed instant to
// /dev/null, beside the bare floor (the same number of 21-byte writes) and
// the floor plus the C library's conversion of each day's instant, which is
// the floor of what the program itself controls. Headings are off, so that
// all three make exactly 3,650 writes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <algorithm>
#include <map>
#include <vector>
#include <string>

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

void useZone(const benchmark::State& state)
{
    setenv("TZ", zones[state.range(0)], 1);
    tzset();
}

void floorWrites(benchmark::State& state)
{
    useZone(state);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < days; ++i) {
            benchmark::DoNotOptimize(write(devNull(), line, sizeof line - 1));
        }
    }
    state.SetLabel(zones[state.range(0)]);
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
    state.SetLabel(zones[state.range(0)]);
}

void walk(benchmark::State& state)
{
    useZone(state);
    Options options;
    options.n = days;
    options.weekHeadings = false;
    for (auto _ : state) benchmark::DoNotOptimize(printDays(options, start, devNull()));
    state.SetLabel(zones[state.range(0)]);
}

BENCHMARK(floorWrites)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(15);
BENCHMARK(floorWithConversion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(15);
BENCHMARK(walk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(15);

// Keeps every repetition's time, in microseconds, for the table printed at the end.
class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            times[run.run_name.function_name + "/" + run.run_name.args].push_back(
                run.GetAdjustedRealTime());
        }
    }
    double median(const std::string& name)
    {
        std::vector<double> t = times[name];
        std::sort(t.begin(), t.end());
        return t.empty() ? 0 : t[t.size() / 2];
    }
    double minimum(const std::string& name)
    {
        const std::vector<double>& t = times[name];
        return t.empty() ? 0 : *std::min_element(t.begin(), t.end());
    }
    std::map<std::string, std::vector<double>> times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("3,650 days to /dev/null, 15 repetitions interleaved; median (minimum) in us\n\n");
    std::printf("| zone | floor | floor + localtime_r | printDays | ratio of medians (minimums) | goal |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (int z = 0; z < 2; ++z) {
        const auto name = [&](const char* function) {
            return std::string(function) + "/" + std::to_string(z);
        };
        const std::string bare = name("floorWrites");
        const std::string converted = name("floorWithConversion");
        const std::string walked = name("walk");
        std::printf("| %s | %.0f (%.0f) | %.0f (%.0f) | %.0f (%.0f) | %.3f (%.3f) | <= 1.15 |\n",
                    zones[z], collector.median(bare), collector.minimum(bare),
                    collector.median(converted), collector.minimum(converted),
                    collector.median(walked), collector.minimum(walked),
                    collector.median(walked) / collector.median(converted),
                    collector.minimum(walked) / collector.minimum(converted));
    }
    return 0;
}
