// SPDX-License-Identifier: MIT
// daylist: writes one line per day, starting now, with the local date, the
// ISO 8601 week number and the weekday name.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <ctime>

#include "day_list.h"
#include "options.h"
#include "output.h"

namespace {

// One line on standard error, in one write so that it is whole or not there
// at all, even where other programs share the stream: what failed, and the
// system's reason when there is one. Both are short texts of the C library
// and of this file; a longer reason is cut, its line feed kept.
void reportFailure(std::string_view what, std::string_view reason = {})
{
    std::array<char, 256> line{};
    std::size_t length = 0;
    const auto append = [&](std::string_view text) {
        const std::size_t room = line.size() - 1 - length;  // one kept for the line feed
        const std::size_t taken = text.size() < room ? text.size() : room;
        std::memcpy(line.data() + length, text.data(), taken);
        length += taken;
    };
    append(what);
    if (!reason.empty()) {
        append(": ");
        append(reason);
    }
    line[length++] = '\n';
    writeToStandardError({line.data(), length});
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
