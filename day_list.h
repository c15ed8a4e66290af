// SPDX-License-Identifier: MIT
// The day list: weekday tables, ISO 8601 week numbers, line formats and the
// walk from day to day.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

#include "options.h"

using WeekdayNames = std::array<std::string_view, 7>;  // indexed from 0 for Sunday

inline constexpr WeekdayNames englishWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr WeekdayNames finnishWeekdays = {"su", "ma", "ti", "ke", "to", "pe", "la"};

inline constexpr std::time_t secondsPerDay = 86400;

// Finnish for exactly "fi"; English for every other value.
const WeekdayNames& weekdaysFor(std::string_view lang);

// The fields of a local calendar date that a line needs.
struct LocalDate {
    std::int64_t year = 1970;
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31
    int yearDay = 0;  // 0 for 1 January
    int weekday = 4;  // 0 for Sunday
};

// ISO 8601 week number, 1 to 53, of a date given by its year, day of the year
// and weekday. The week belongs to the year that holds its Thursday.
int isoWeek(std::int64_t year, int yearDay, int weekday);

// Room for the longest line: a date with a 20-digit year, the week and a name.
inline constexpr std::size_t maxLineLength = 64;

// Write "YYYY-MM-DD wWW NAME  \n" and "YYYY-MM-DD wWW  \n" into out, which
// holds maxLineLength bytes, and return the length.
std::size_t formatDayLine(char* out, const LocalDate& date, int week, std::string_view name);
std::size_t formatHeadingLine(char* out, const LocalDate& date, int week);

// The instant 24 hours after day, or nothing when time_t cannot hold it.
std::optional<std::time_t> nextDay(std::time_t day);

enum class DayListStatus { ok, writeFailed, dateOutOfRange };

struct DayListResult {
    DayListStatus status = DayListStatus::ok;
    int error = 0;  // errno of the failed write
};

// Writes options.n days starting at the instant start to fd, one write per
// line, stepping 24 hours of elapsed time. Stops at the first failed write.
DayListResult printDays(const Options& options, std::time_t start, int fd);
