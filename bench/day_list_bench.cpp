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
#include <map>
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

BENCHMARK(floorWrites)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(floorWithConversion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(walk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Keeps the median time of every run, for the ratios printed at the end.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") medians[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n| zone | floor (us) | floor + localtime_r (us) | printDays (us) | printDays / floor + localtime_r | goal |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (int z = 0; z < 2; ++z) {
        const auto medianOf = [&](const char* name) {
            char key[64];
            std::snprintf(key, sizeof key, "%s/%d", name, z);
            return reporter.medians[key];
        };
        const double bare = medianOf("floorWrites");
        const double converted = medianOf("floorWithConversion");
        const double walked = medianOf("walk");
        std::printf("| %s | %.0f | %.0f | %.0f | %.3f | <= 1.15 |\n", zones[z], bare, converted,
                    walked, converted > 0 ? walked / converted : 0.0);
    }
    return 0;
}
