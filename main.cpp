// daylist: writes one line per day, starting now, with the local date, the
// ISO 8601 week number and the weekday name.
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "day_list.h"
#include "options.h"

namespace {

void reportFailure(const std::string& message)
{
    const std::string line = message + "\n";
    // Nothing more can be done if standard error fails too; the status still tells.
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const DayListResult result = printDays(options, now, STDOUT_FILENO);
    switch (result.status) {
    case DayListStatus::ok:
        return 0;
    case DayListStatus::writeFailed:
        reportFailure(std::string("write error: ") + std::strerror(result.error));
        return 1;
    case DayListStatus::dateOutOfRange:
        reportFailure("date out of range");
        return 1;
    }
    return 1;
}
