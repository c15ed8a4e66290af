// SPDX-License-Identifier: MIT
// daylist: writes one line per day, starting now, with the local date, the
// ISO 8601 week number and the weekday name.
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "day_list.h"
#include "options.h"
#include "output.h"

namespace {

// One line on standard error: what failed, and the system's reason when there is one.
void reportFailure(std::string_view what, std::string_view reason = {})
{
    writeToStandardError(what);
    if (!reason.empty()) {
        writeToStandardError(": ");
        writeToStandardError(reason);
    }
    writeToStandardError("\n");
}

// The current instant in whole seconds, rounded down. The C library's clock
// holds every instant the system can, where a count of nanoseconds would
// overflow past 2262 and rounding toward zero would move instants before 1970.
std::time_t currentInstant()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);  // cannot fail for this clock
    return now.tv_sec;
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    const DayListResult result = printDays(options, currentInstant(), STDOUT_FILENO);
    switch (result.status) {
    case DayListStatus::ok: return 0;
    case DayListStatus::writeFailed:
        reportFailure("write error", std::strerror(result.error));
        return 1;
    case DayListStatus::dateOutOfRange: reportFailure("date out of range"); return 1;
    }
    return 1;
}
