// SPDX-License-Identifier: MIT
#include "day_list.h"

#include <limits>

#include "output.h"

namespace {

bool isLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInYear(std::int64_t year) { return isLeapYear(year) ? 366 : 365; }

// "00" to "99" in a row: a table look-up costs less than dividing on every line.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes value, 0 to 99, as two digits; returns the end.
char* writeTwoDigits(char* out, int value)
{
    const std::size_t at = 2 * static_cast<std::size_t>(value);
    out[0] = digitPairs[at];
    out[1] = digitPairs[at + 1];
    return out + 2;
}

// Writes value in decimal, zero-padded to at least four digits; returns the end.
char* writeYearDigits(char* out, std::uint64_t value)
{
    if (value <= 9999) {  // every year a run reaches before the 100th century
        const int year = static_cast<int>(value);
        out = writeTwoDigits(out, year / 100);
        return writeTwoDigits(out, year % 100);
    }
    char digits[20];
    int count = 0;
    for (; value != 0; value /= 10) digits[count++] = static_cast<char>('0' + value % 10);
    while (count > 0) *out++ = digits[--count];
    return out;
}

// "YYYY-MM-DD wWW": the part a day line and a heading line share.
char* writeDateAndWeek(char* out, const LocalDate& date, int week)
{
    std::uint64_t year = static_cast<std::uint64_t>(date.year);
    if (date.year < 0) {
        *out++ = '-';
        year = ~year + 1;  // magnitude, without overflow for the most negative year
    }
    out = writeYearDigits(out, year);
    *out++ = '-';
    out = writeTwoDigits(out, date.month);
    *out++ = '-';
    out = writeTwoDigits(out, date.day);
    *out++ = ' ';
    *out++ = 'w';
    return writeTwoDigits(out, week);
}

// A plain loop: the texts are two or three bytes, too short for a memcpy call.
char* writeText(char* out, std::string_view text)
{
    for (const char c : text) *out++ = c;
    return out;
}

bool toLocalDate(std::time_t instant, LocalDate& date)
{
    std::tm fields{};
    if (localtime_r(&instant, &fields) == nullptr) return false;
    date.year = std::int64_t{fields.tm_year} + 1900;
    date.month = fields.tm_mon + 1;
    date.day = fields.tm_mday;
    date.yearDay = fields.tm_yday;
    date.weekday = fields.tm_wday;
    return true;
}

}  // namespace

const WeekdayNames& weekdaysFor(std::string_view lang)
{
    return lang == "fi" ? finnishWeekdays : englishWeekdays;
}

int isoWeek(std::int64_t year, int yearDay, int weekday)
{
    const int daysSinceMonday = (weekday + 6) % 7;
    int thursday = yearDay - daysSinceMonday + 3;  // day of the year of this week's Thursday
    if (thursday < 0) {
        thursday += daysInYear(year - 1);
    } else if (thursday >= 365 && thursday >= daysInYear(year)) {
        thursday -= daysInYear(year);
    }
    return thursday / 7 + 1;
}

std::size_t formatDayLine(char* out, const LocalDate& date, int week, std::string_view name)
{
    char* end = writeDateAndWeek(out, date, week);
    *end++ = ' ';
    end = writeText(end, name);
    end = writeText(end, "  \n");
    return static_cast<std::size_t>(end - out);
}

std::size_t formatHeadingLine(char* out, const LocalDate& date, int week)
{
    char* end = writeDateAndWeek(out, date, week);
    end = writeText(end, "  \n");
    return static_cast<std::size_t>(end - out);
}

std::optional<std::time_t> nextDay(std::time_t day)
{
    if (day > std::numeric_limits<std::time_t>::max() - secondsPerDay) return std::nullopt;
    return day + secondsPerDay;
}

DayListResult printDays(const Options& options, std::time_t start, int fd)
{
    // A list of no days needs no zone: loading one can block (TZ naming a
    // FIFO no one writes), and nothing would come of it.
    if (options.n <= 0) return {};
    const WeekdayNames& weekdays = weekdaysFor(options.lang);
    tzset();
    std::time_t day = start;
    char line[maxLineLength];
    for (std::int64_t i = 0; i < options.n; ++i) {
        if (i > 0) {
            const std::optional<std::time_t> next = nextDay(day);
            if (!next) return {DayListStatus::dateOutOfRange, 0};
            day = *next;
        }
        LocalDate date;
        if (!toLocalDate(day, date)) return {DayListStatus::dateOutOfRange, 0};
        const int w = isoWeek(date.year, date.yearDay, date.weekday);
        if (options.weekHeadings && date.weekday == 1) {
            if (const int error = writeAll(fd, {line, formatHeadingLine(line, date, w)})) {
                return {DayListStatus::writeFailed, error};
            }
        }
        const std::size_t length =
            formatDayLine(line, date, w, weekdays[static_cast<std::size_t>(date.weekday)]);
        if (const int error = writeAll(fd, {line, length}))
            return {DayListStatus::writeFailed, error};
    }
    return {};
}
