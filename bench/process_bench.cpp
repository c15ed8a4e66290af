// Whole-process figures for daylist beside a floor program doing the same
// job as cheaply as possible. The two are run alternately, so that a noisy
// machine slows both alike, and compared by the ratio of their medians.
//
// usage: process_bench DAYLIST FLOOR
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// POSIX defines this variable but leaves its declaration to the program; runOnce copies it so that
// a child inherits the caller's environment.
extern char** environ;

namespace {

// What one child process cost: wall time from spawn to reaping, and its peak resident size, which
// Linux reports in KiB.
struct Run {
    double seconds = 0;
    long maxRssKiB = 0;
};

struct Command {
    // The first element is both the path to execute and the child's argv[0]. It must be present,
    // and it is not looked up in PATH.
    std::vector<std::string> argv;
    std::vector<std::string> env;  // NAME=VALUE added to the environment
    std::string input = "/dev/null";
    std::string output = "/dev/null";
};

// Only differences between two readings mean anything. The monotonic clock is used because setting
// the wall clock during a run would distort an interval.
double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Spawns the command, waits for it and returns its cost. A child that cannot be started, is killed
// by a signal or exits nonzero ends the whole benchmark, so no failed run enters a median.
Run runOnce(const Command& command)
{
    std::vector<char*> argv;
    for (const std::string& a : command.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStrings;
    // All strings are collected before any pointer is taken below: growing this vector moves its
    // strings, which would leave earlier c_str() pointers dangling.
    for (char** e = environ; *e != nullptr; ++e) envStrings.emplace_back(*e);
    for (const std::string& e : command.env) envStrings.push_back(e);
    std::vector<char*> env;
    for (const std::string& e : envStrings) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these opens before it executes the program. Standard error is not
    // redirected, so its diagnostics stay visible.
    posix_spawn_file_actions_addopen(&actions, 0, command.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, command.output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Read after the vectors and file actions are built, so their cost stays out of the figure.
    const double start = now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    // wait4 rather than waitpid, because it also returns the resource usage of this one child; a
    // total over all children would mix the runs.
    wait4(pid, &status, 0, &usage);
    Run run{now() - start, usage.ru_maxrss};
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return run;
}

// Takes its own copy to sort. The list must not be empty. For an even count it returns the upper
// of the two middle values: with 400 runs, index 200, the 201st smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Pair {
    double a;  // medians
    double b;
    double minA;
    double minB;
};

// Medians and minimums of a and b over rounds, run alternately.
Pair compare(const Command& a, const Command& b, int rounds)
{
    // These results are dropped, so first-run costs such as loading the binary do not count
    // against either side.
    runOnce(a);  // warm the caches for both
    runOnce(b);
    std::vector<double> timesA;
    std::vector<double> timesB;
    // At least one round is needed, since the median and minimum of an empty list do not exist.
    for (int i = 0; i < rounds; ++i) {
        timesA.push_back(runOnce(a).seconds);
        timesB.push_back(runOnce(b).seconds);
    }
    return {median(timesA), median(timesB), *std::min_element(timesA.begin(), timesA.end()),
            *std::min_element(timesB.begin(), timesB.end())};
}

// Runs the text through the shell, so pipes and semicolons work, and returns its standard output.
// The exit status is not passed on: a failure shows only as empty or short output.
std::string capture(const std::string& shellCommand)
{
    std::string out;
    FILE* pipe = popen(shellCommand.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
    return out;
}

int countLines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void row(const char* what, const char* daylist, const char* floor, const char* ratio,
         const char* goal)
{
    // Each cell is padded by one space on both sides, so the rule under the heading needs 50, 10,
    // 10, 14 and 10 dashes for widths of 48, 8, 8, 12 and 8.
    std::printf("| %-48s | %8s | %8s | %-12s | %-8s |\n", what, daylist, floor, ratio, goal);
}

// The format must consume exactly one double. Callers use the result's c_str() directly in a row
// call, where the temporary lives until the call returns.
std::string fmt(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// "median ratio (minimum ratio)"
std::string ratioCell(const Pair& p)
{
    return fmt("%.2f", p.a / p.b) + fmt(" (%.2f)", p.minA / p.minB);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DAYLIST FLOOR\n", argv[0]);
        return 2;
    }
    const std::string daylist = argv[1];
    const std::string floor = argv[2];
    // The process id keeps the scratch files of simultaneous benchmarks apart.
    const std::string scratch = "/tmp/daylist-bench-" + std::to_string(getpid());

    std::printf("Medians of alternating runs; in brackets, the ratio of the minimums.\n\n");
    row("figure", "daylist", "floor", "ratio", "goal");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(50, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(14, '-').c_str(),
                std::string(10, '-').c_str());

    // 1. Start-up: the default run against the same number of fixed lines.
    const int defaultLines = countLines(capture(daylist));
    const Command defaultRun{{daylist}, {}};
    const Command floorRun{{floor, std::to_string(defaultLines)}, {}};
    const Pair startup = compare(defaultRun, floorRun, 400);
    row("start-up, default run, 400 runs (ms)", fmt("%.3f", startup.a * 1e3).c_str(),
        fmt("%.3f", startup.b * 1e3).c_str(),
        ratioCell(startup).c_str(),
        "<= 1.25");

    // 2. Cost per line, whole process.
    for (const char* zone : {"UTC", "Europe/Helsinki"}) {
        const std::string tz = std::string("TZ=") + zone;
        const Command many{{daylist, "-n", "1000000"}, {tz}};
        const Command floorMany{{floor, "-r", "1000000"}, {tz}};
        const Pair perLine = compare(many, floorMany, 15);
        const std::string what = std::string("-n 1000000, ") + zone + " (ns per day line)";
        // Seconds for a million days times 1e3 gives nanoseconds per day: 0.25 s prints as 250.
        // Heading writes are included in the time but not in the divisor.
        row(what.c_str(), fmt("%.0f", perLine.a * 1e3).c_str(), fmt("%.0f", perLine.b * 1e3).c_str(),
            ratioCell(perLine).c_str(),
            std::string(zone) == "UTC" ? "<= 1.6" : "report");
    }

    // The same without headings: as many writes as the floor makes.
    {
        const Command plain{{daylist, "-n", "1000000", "-week-headings=false"}, {"TZ=UTC"}};
        const Command floorMany{{floor, "-r", "1000000"}, {"TZ=UTC"}};
        const Pair perLine = compare(plain, floorMany, 15);
        row("-n 1000000 -week-headings=false, UTC (ns/line)", fmt("%.0f", perLine.a * 1e3).c_str(),
            fmt("%.0f", perLine.b * 1e3).c_str(),
            ratioCell(perLine).c_str(),
            "for info");
        // The floor plus the C library's conversion of each instant, as a process.
        const Command converting{{floor, "-c", "1000000"}, {"TZ=UTC"}};
        // The floor's own -c mode takes the first slot here, so this ratio shows what conversion
        // and formatting cost without daylist.
        const Pair conversion = compare(converting, floorMany, 15);
        row("floor + localtime_r, UTC (ns/line)", fmt("%.0f", conversion.a * 1e3).c_str(),
            fmt("%.0f", conversion.b * 1e3).c_str(),
            ratioCell(conversion).c_str(),
            "for info");
    }

    // 4. Memory: peak resident size does not grow with the count.
    const long small = runOnce({{daylist, "-n", "10"}, {"TZ=UTC"}}).maxRssKiB;
    const long large = runOnce({{daylist, "-n", "1000000"}, {"TZ=UTC"}}).maxRssKiB;
    // The third cell holds the signed difference in KiB, not a ratio.
    row("peak RSS, -n 10 / -n 1000000 (KiB)", fmt("%.0f", static_cast<double>(small)).c_str(),
        fmt("%.0f", static_cast<double>(large)).c_str(),
        fmt("%+.0f", static_cast<double>(large - small)).c_str(), "+-64 KiB");

    // 5. Write calls: one per line.
    const std::string straced =
        capture("strace -f -c -e trace=write -o " + scratch + ".strace " + daylist +
                " -n 1000 | wc -l; awk '$NF == \"write\" { print $4 }' " + scratch + ".strace");
    // The shell prints the line count from wc first, then the calls column of strace's summary, so
    // the extraction order below must match. Headings count on both sides, as each is a line with
    // its own write.
    std::istringstream counts(straced);
    int linesWritten = 0;
    int writes = 0;
    counts >> linesWritten >> writes;
    std::remove((scratch + ".strace").c_str());
    row("write calls / lines written, -n 1000", fmt("%.0f", writes).c_str(),
        fmt("%.0f", linesWritten).c_str(), writes == linesWritten ? "equal" : "DIFFER", "equal");

    // 6. What a user would otherwise run: date(1) reading one date a line.
    {
        // The block closes the stream, which flushes the 30 lines to disk before date opens the
        // file.
        std::ofstream input(scratch + ".dates");
        for (int i = 0; i < 30; ++i) input << "now + " << i << " days\n";
    }
    // The full path is needed because runOnce does not search PATH; tr removes the newline that
    // would otherwise become part of it.
    const std::string date = capture("command -v date | tr -d '\\n'");
    const Command dateRun{{date, "-f", "-", "+%F w%V %a"}, {}, scratch + ".dates"};
    const Pair versusDate = compare(defaultRun, dateRun, 300);
    std::remove((scratch + ".dates").c_str());
    row("default run against date -f, 300 runs (ms)", fmt("%.3f", versusDate.a * 1e3).c_str(),
        fmt("%.3f", versusDate.b * 1e3).c_str(),
        ratioCell(versusDate).c_str(),
        "< 1");
    // The goals are only printed beside the figures; missing one does not change the exit status.
    return 0;
}
