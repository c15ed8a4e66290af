// SPDX-License-Identifier: MIT
#include "day_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

// Sets TZ for the life of one test and puts the old value back afterwards.
class TimeZone {
  public:
    // A null zone unsets TZ, which is not the same as an empty string. The object must be built
    // before the first local-time conversion of a test and outlive the last one. TZ belongs to the
    // whole process, so two live objects must be destroyed in reverse order of construction, as
    // locals of one scope are.
    explicit TimeZone(const char* zone)
    {
        // The text is copied at once because the setenv or unsetenv below may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        if (zone == nullptr) {
            unsetenv("TZ");
        } else {
            setenv("TZ", zone, 1);
        }
        // The C library keeps its own parsed form of TZ, and localtime_r need not look at the
        // variable again, so the change takes hold here.
        tzset();
    }
    ~TimeZone()
    {
        // An empty TZ and an unset one are told apart, so a variable that was set to nothing comes
        // back as set.
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Without this the library would go on using the test's zone after the variable is back.
        tzset();
    }
    // A copy would restore TZ a second time, possibly in the middle of another test.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    // Holds no value when TZ was unset at construction.
    std::optional<std::string> saved_;
};

// What the walk reported and what it wrote, kept together so that a test can check that lines
// written before a failure are still there.
struct Captured {
    DayListResult result;
    std::string text;
};

// Runs printDays into a temporary file and reads back every byte written.
Captured capture(const Options& options, std::time_t start)
{
    // The file has no lasting name and goes away when it is closed, so tests running side by side
    // do not meet in it.
    std::FILE* file = std::tmpfile();
    if (file == nullptr) throw std::runtime_error("tmpfile failed");
    Captured out;
    // The walk writes to the descriptor below the stream, so no bytes wait in the stream's buffer
    // and no flush is needed before reading.
    out.result = printDays(options, start, fileno(file));
    // Descriptor and stream share one file offset, which the walk has left at the end. Without the
    // rewind the loop below would read nothing.
    std::rewind(file);
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.text.append(buffer, got);
    (void)std::fclose(file);
    return out;
}

// The language is stored as a view, so its characters must outlive the options. The calls here
// pass string literals, which last for the whole run.
Options optionsOf(std::int64_t n, std::string_view lang = "en", bool weekHeadings = true)
{
    Options options;
    options.n = n;
    options.lang = lang;
    options.weekHeadings = weekHeadings;
    return options;
}

// Counts line feeds, so an unfinished last line would not be counted.
std::size_t countLines(const std::string& text)
{
    std::size_t lines = 0;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

// ---- ISO 8601 week numbers ---------------------------------------------------------------

// Every day of eight centuries, against the C library's own ISO week.
TEST(IsoWeek, AgreesWithStrftimeOnEveryDayFrom1700To2500)
{
    const TimeZone utc("UTC");
    std::tm first{};
    // tm_year counts from 1900, which makes this -200. The month stays 0 from the initializer, and
    // that is January.
    first.tm_year = 1700 - 1900;
    first.tm_mday = 1;
    const std::time_t start = timegm(&first);
    int mismatches = 0;
    // The loop has two ends: the break on reaching the year 2500, and the fifth mismatch, which
    // keeps a broken week rule from printing a failure for each of some 292,000 days.
    for (std::time_t day = start; mismatches < 5; day += secondsPerDay) {
        std::tm fields{};
        ASSERT_NE(gmtime_r(&day, &fields), nullptr);
        if (fields.tm_year + 1900 >= 2500) break;
        char expected[8];
        ASSERT_GT(std::strftime(expected, sizeof expected, "%V", &fields), 0U);
        // isoWeek takes the full year, while the day of the year stays zero-based and Sunday stays
        // 0, as in std::tm.
        const int week = isoWeek(fields.tm_year + 1900, fields.tm_yday, fields.tm_wday);
        // stoi reads base ten by default, so "08" and "09" are not mistaken for octal.
        if (week != std::stoi(expected)) {
            ++mismatches;
            ADD_FAILURE() << fields.tm_year + 1900 << " day " << fields.tm_yday << ": " << week
                          << " against " << expected;
        }
    }
}

struct WeekCase {
    const char* date;  // YYYY-MM-DD, for the reader and the case name
    std::int64_t year;
    // Zero-based: 31 December is 364 in a common year and 365 in a leap year.
    int yearDay;
    // Sunday is 0 and Saturday is 6.
    int weekday;
    int week;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of WeekCase.
void PrintTo(const WeekCase& c, std::ostream* os) { *os << c.date; }

class IsoWeekAtYearTurns : public testing::TestWithParam<WeekCase> {};

// A week belongs to the year that holds its Thursday. For Friday 2027-01-01 that is 2026-12-31,
// day 364, and 364 / 7 + 1 gives week 53. For Monday 2025-12-29 it is 2026-01-01, day 0, which
// gives week 1.
TEST_P(IsoWeekAtYearTurns, IsTheWeekOfItsThursday)
{
    const WeekCase& c = GetParam();
    EXPECT_EQ(isoWeek(c.year, c.yearDay, c.weekday), c.week) << c.date;
}

// The rows cover both directions of the turn: December days that already belong to week 1, and
// January days that still belong to week 52 or 53 of the year before. The rows marked leap use day
// 365.
INSTANTIATE_TEST_SUITE_P(
    Dates, IsoWeekAtYearTurns,
    testing::Values(
        WeekCase{"2025-12-29 Mon", 2025, 362, 1, 1}, WeekCase{"2025-12-31 Wed", 2025, 364, 3, 1},
        WeekCase{"2024-12-30 Mon", 2024, 364, 1, 1}, WeekCase{"2019-12-30 Mon", 2019, 363, 1, 1},
        WeekCase{"2026-12-31 Thu", 2026, 364, 4, 53}, WeekCase{"2027-01-01 Fri", 2027, 0, 5, 53},
        WeekCase{"2027-01-03 Sun", 2027, 2, 0, 53}, WeekCase{"2027-01-04 Mon", 2027, 3, 1, 1},
        WeekCase{"2021-01-03 Sun", 2021, 2, 0, 53}, WeekCase{"2022-01-01 Sat", 2022, 0, 6, 52},
        WeekCase{"2022-01-02 Sun", 2022, 1, 0, 52}, WeekCase{"2023-01-01 Sun", 2023, 0, 0, 52},
        WeekCase{"2026-01-01 Thu", 2026, 0, 4, 1},
        WeekCase{"2020-12-31 Thu leap", 2020, 365, 4, 53},
        WeekCase{"2032-12-31 Fri leap", 2032, 365, 5, 53},
        WeekCase{"2015-12-31 Thu", 2015, 364, 4, 53}),
    [](const testing::TestParamInfo<WeekCase>& row) {
        // googletest accepts letters, digits and underscores in a case name and needs each name to
        // be unique. "2020-12-31 Thu leap" becomes 20201231, so a second row for the same date
        // would clash.
        std::string name;
        for (const char* p = row.param.date; *p != '\0' && *p != ' '; ++p) {
            if (*p != '-') name += *p;
        }
        return name;
    });

// ---- Line formats --------------------------------------------------------------------------

TEST(LineFormat, DayAndHeadingLinesHaveTheirExactBytes)
{
    char line[maxLineLength];
    // The fields are year, month, day, zero-based day of the year and weekday, so 361 is 28
    // December of a common year and 1 is Monday.
    const LocalDate date{2026, 12, 28, 361, 1};
    // The formatter returns the length, and that bounds the string, so no terminator is needed in
    // the buffer. The length argument is evaluated before the constructor copies, so the line is
    // already filled in by then.
    EXPECT_EQ(std::string(line, formatDayLine(line, date, 53, "Mon")), "2026-12-28 w53 Mon  \n");
    EXPECT_EQ(std::string(line, formatDayLine(line, date, 53, "ma")), "2026-12-28 w53 ma  \n");
    EXPECT_EQ(std::string(line, formatHeadingLine(line, date, 53)), "2026-12-28 w53  \n");
}

TEST(LineFormat, PadsSmallFieldsAndWritesEveryDigitOfLargeYears)
{
    char line[maxLineLength];
    EXPECT_EQ(std::string(line, formatDayLine(line, LocalDate{7, 1, 5, 4, 3}, 1, "Wed")),
              "0007-01-05 w01 Wed  \n");
    // The day of the year does not match 7 June here. It does not matter, as the line shows just
    // the year, month, day and the week passed in.
    EXPECT_EQ(std::string(line, formatHeadingLine(line, LocalDate{12345, 6, 7, 0, 1}, 23)),
              "12345-06-07 w23  \n");
    // The minus sign comes in addition to the four padded digits, so -44 takes five characters.
    EXPECT_EQ(std::string(line, formatHeadingLine(line, LocalDate{-44, 3, 15, 0, 1}, 11)),
              "-0044-03-15 w11  \n");
    EXPECT_EQ(std::string(line, formatHeadingLine(line, LocalDate{0, 1, 3, 2, 1}, 1)),
              "0000-01-03 w01  \n");
    EXPECT_EQ(std::string(line, formatHeadingLine(line, LocalDate{-1, 1, 4, 3, 1}, 1)),
              "-0001-01-04 w01  \n");
    // The most negative year is the longest one, a sign and 19 digits, and its magnitude does not
    // fit a signed 64-bit integer, so plain negation would overflow.
    const LocalDate widest{std::numeric_limits<std::int64_t>::min(), 12, 31, 0, 3};
    const std::size_t length = formatDayLine(line, widest, 53, "Wed");
    // The line takes 20 bytes for the year and 17 for the rest, 37 in all, and the buffer has to
    // hold that.
    EXPECT_LE(length, maxLineLength);
    EXPECT_EQ(std::string(line, length), "-9223372036854775808-12-31 w53 Wed  \n");
}

TEST(LineFormat, LineLengthsForFourDigitYears)
{
    char line[maxLineLength];
    const LocalDate date{2026, 12, 22, 355, 2};
    // Ten bytes of date, four for " w52", four for " Tue", two spaces and the line feed make 21. A
    // two-letter Finnish name makes 20, and a heading, which has no name, 17.
    EXPECT_EQ(formatDayLine(line, date, 52, englishWeekdays[2]), 21U);
    EXPECT_EQ(formatDayLine(line, date, 52, finnishWeekdays[2]), 20U);
    EXPECT_EQ(formatHeadingLine(line, date, 52), 17U);
}

TEST(WeekdayTables, FinnishOnlyForExactlyFi)
{
    // Addresses are compared, so the test asks which table was chosen and not whether the contents
    // look alike.
    EXPECT_EQ(&weekdaysFor("fi"), &finnishWeekdays);
    // The near misses differ from "fi" by case, by a space on either side, by one letter too many
    // or too few, or altogether. Each must fall back to English.
    for (const char* lang : {"en", "", "FI", "Fi", "fI", " fi", "fi ", "fin", "sv", "f"}) {
        EXPECT_EQ(&weekdaysFor(lang), &englishWeekdays) << '"' << lang << '"';
    }
}

// ---- The walk ------------------------------------------------------------------------------

struct WalkCase {
    // Becomes part of the test name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // Given to TimeZone as it stands: a zone name, a POSIX rule or an empty string.
    const char* zone;
    std::time_t start;
    Options options;
    // The whole output, down to the two spaces before each line feed.
    std::string expected;
};

// Names the case in test listings, in place of a dump of its bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class Walk : public testing::TestWithParam<WalkCase> {};

TEST_P(Walk, WritesExactlyTheseLines)
{
    const WalkCase& c = GetParam();
    // Must come before the capture, since the walk turns instants into dates by the zone in force
    // at that time.
    const TimeZone zone(c.zone);
    const Captured out = capture(c.options, c.start);
    // Rows of this table are walks that succeed. Failures are tested separately below.
    EXPECT_EQ(out.result.status, DayListStatus::ok);
    EXPECT_EQ(out.text, c.expected);
}

// Instants, as seconds since the epoch.
constexpr std::time_t sunday20261227At2000Utc = DAYLIST_SUNDAY;
constexpr std::time_t sunday20251228NoonUtc = 1766923200;
// Helsinki is at UTC+2 until the change on 29 March, so this is 21:30 UTC.
constexpr std::time_t friday20260327At2330Helsinki = 1774647000;
constexpr std::time_t saturday20260328At0030Helsinki = 1774650600;
// Summer time, UTC+3, still holds, so this is 21:30 UTC on 23 October.
constexpr std::time_t saturday20261024At0030Helsinki = 1792791000;
constexpr std::time_t saturday20261024At2330Helsinki = 1792873800;
constexpr std::time_t sunday20261025At0030MondayRule = 1792877400;
// Apia was then at UTC-10, so this is 22:00 UTC on the same day.
constexpr std::time_t wednesday20111228NoonApia = 1325109600;

// Added to the Sunday start, this gives an instant that is Monday in UTC but still Sunday under
// the EST5EDT rule. The three rows that use it can thus tell a fallback to UTC from a zone that
// was understood.
constexpr std::time_t fiveHours = std::time_t{5} * 3600;

// A zone whose clocks go back on a Monday, at 04:00 on the last Monday of October.
constexpr const char* mondayRuleZone = "XST-2XDT,M3.5.0/3,M10.5.1/4";

// The walk steps 24 hours at a time and counts steps, not distinct dates. From 27 March 23:30 in
// Helsinki two steps reach 30 March 00:30, because the 29th has 23 hours. From 25 October 00:30
// one step reaches 23:30 on the same date, because that day has 25. A repeated Monday gets its
// heading again, so headings depend on the current day alone and not on the one before.
INSTANTIATE_TEST_SUITE_P(
    Days, Walk,
    testing::Values(
        WalkCase{"utc_sunday_into_week53", "UTC", sunday20261227At2000Utc, optionsOf(3),
                 "2026-12-27 w52 Sun  \n"
                 "2026-12-28 w53  \n"
                 "2026-12-28 w53 Mon  \n"
                 "2026-12-29 w53 Tue  \n"},
        WalkCase{"utc_finnish", "UTC", sunday20261227At2000Utc, optionsOf(3, "fi"),
                 "2026-12-27 w52 su  \n"
                 "2026-12-28 w53  \n"
                 "2026-12-28 w53 ma  \n"
                 "2026-12-29 w53 ti  \n"},
        // A whole week in each language, so that every name is seen.
        WalkCase{"english_week", "UTC", sunday20261227At2000Utc, optionsOf(7, "en", false),
                 "2026-12-27 w52 Sun  \n"
                 "2026-12-28 w53 Mon  \n"
                 "2026-12-29 w53 Tue  \n"
                 "2026-12-30 w53 Wed  \n"
                 "2026-12-31 w53 Thu  \n"
                 "2027-01-01 w53 Fri  \n"
                 "2027-01-02 w53 Sat  \n"},
        WalkCase{"finnish_week", "UTC", sunday20261227At2000Utc, optionsOf(7, "fi", false),
                 "2026-12-27 w52 su  \n"
                 "2026-12-28 w53 ma  \n"
                 "2026-12-29 w53 ti  \n"
                 "2026-12-30 w53 ke  \n"
                 "2026-12-31 w53 to  \n"
                 "2027-01-01 w53 pe  \n"
                 "2027-01-02 w53 la  \n"},
        WalkCase{"utc_headings_off", "UTC", sunday20261227At2000Utc, optionsOf(3, "en", false),
                 "2026-12-27 w52 Sun  \n"
                 "2026-12-28 w53 Mon  \n"
                 "2026-12-29 w53 Tue  \n"},
        WalkCase{"utc_week53_into_new_year", "UTC", sunday20261227At2000Utc + 4 * secondsPerDay,
                 optionsOf(5),
                 "2026-12-31 w53 Thu  \n"
                 "2027-01-01 w53 Fri  \n"
                 "2027-01-02 w53 Sat  \n"
                 "2027-01-03 w53 Sun  \n"
                 "2027-01-04 w01  \n"
                 "2027-01-04 w01 Mon  \n"},
        WalkCase{"monday_29_december_heading_w01", "UTC", sunday20251228NoonUtc, optionsOf(2),
                 "2025-12-28 w52 Sun  \n"
                 "2025-12-29 w01  \n"
                 "2025-12-29 w01 Mon  \n"},
        WalkCase{"zone_decides_the_date", "Pacific/Kiritimati", sunday20261227At2000Utc,
                 optionsOf(1), "2026-12-28 w53  \n2026-12-28 w53 Mon  \n"},
        WalkCase{"zone_behind_utc", "America/Los_Angeles", sunday20261227At2000Utc, optionsOf(1),
                 "2026-12-27 w52 Sun  \n"},
        WalkCase{"zero_days", "UTC", sunday20261227At2000Utc, optionsOf(0), ""},
        WalkCase{"negative_days", "UTC", sunday20261227At2000Utc, optionsOf(-5), ""},
        WalkCase{"most_negative_days", "UTC", sunday20261227At2000Utc,
                 optionsOf(std::numeric_limits<std::int64_t>::min()), ""},
        // Clocks go forward at 03:00 on 29 March: a start within an hour of midnight skips it.
        WalkCase{"helsinki_spring_skips_a_date", "Europe/Helsinki", friday20260327At2330Helsinki,
                 optionsOf(4),
                 "2026-03-27 w13 Fri  \n"
                 "2026-03-28 w13 Sat  \n"
                 "2026-03-30 w14  \n"
                 "2026-03-30 w14 Mon  \n"
                 "2026-03-31 w14 Tue  \n"},
        WalkCase{"helsinki_spring_after_midnight_skips_nothing", "Europe/Helsinki",
                 saturday20260328At0030Helsinki, optionsOf(3),
                 "2026-03-28 w13 Sat  \n"
                 "2026-03-29 w13 Sun  \n"
                 "2026-03-30 w14  \n"
                 "2026-03-30 w14 Mon  \n"},
        // Clocks go back at 04:00 on 25 October: a start just after midnight repeats it.
        WalkCase{"helsinki_autumn_repeats_a_date", "Europe/Helsinki",
                 saturday20261024At0030Helsinki, optionsOf(4),
                 "2026-10-24 w43 Sat  \n"
                 "2026-10-25 w43 Sun  \n"
                 "2026-10-25 w43 Sun  \n"
                 "2026-10-26 w44  \n"
                 "2026-10-26 w44 Mon  \n"},
        WalkCase{"helsinki_autumn_before_midnight_repeats_nothing", "Europe/Helsinki",
                 saturday20261024At2330Helsinki, optionsOf(3),
                 "2026-10-24 w43 Sat  \n"
                 "2026-10-25 w43 Sun  \n"
                 "2026-10-26 w44  \n"
                 "2026-10-26 w44 Mon  \n"},
        WalkCase{"monday_change_repeats_the_heading", mondayRuleZone,
                 sunday20261025At0030MondayRule, optionsOf(4),
                 "2026-10-25 w43 Sun  \n"
                 "2026-10-26 w44  \n"
                 "2026-10-26 w44 Mon  \n"
                 "2026-10-26 w44  \n"
                 "2026-10-26 w44 Mon  \n"
                 "2026-10-27 w44 Tue  \n"},
        // Samoa moved across the date line: 30 December 2011 never happened there.
        WalkCase{"apia_skips_30_december_2011", "Pacific/Apia", wednesday20111228NoonApia,
                 optionsOf(4),
                 "2011-12-28 w52 Wed  \n"
                 "2011-12-29 w52 Thu  \n"
                 "2011-12-31 w52 Sat  \n"
                 "2012-01-01 w52 Sun  \n"},
        WalkCase{"unknown_zone_is_utc", "Nowhere/Atlantis", sunday20261227At2000Utc + fiveHours,
                 optionsOf(1), "2026-12-28 w53  \n2026-12-28 w53 Mon  \n"},
        WalkCase{"empty_zone_is_utc", "", sunday20261227At2000Utc + fiveHours, optionsOf(1),
                 "2026-12-28 w53  \n2026-12-28 w53 Mon  \n"},
        WalkCase{"posix_rule_zone", "EST5EDT,M3.2.0,M11.1.0", sunday20261227At2000Utc + fiveHours,
                 optionsOf(1), "2026-12-27 w52 Sun  \n"}),
    [](const testing::TestParamInfo<WalkCase>& row) { return row.param.name; });

struct CountCase {
    std::string name;
    std::time_t start;
    bool weekHeadings;
    // Day lines and headings together.
    std::size_t lines;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class DefaultRunLength : public testing::TestWithParam<CountCase> {};

// The default run has 30 days, and UTC has no clock changes to skip or repeat one. From a Sunday
// the Mondays are days 2, 9, 16, 23 and 30, five headings and 35 lines. From a Tuesday they are
// days 7, 14, 21 and 28, so 34 lines.
TEST_P(DefaultRunLength, CountsItsHeadings)
{
    const TimeZone utc("UTC");
    const CountCase& c = GetParam();
    // The count is left alone on purpose of the test: a changed default in Options shows up here.
    Options options;
    options.weekHeadings = c.weekHeadings;
    const Captured out = capture(options, c.start);
    EXPECT_EQ(countLines(out.text), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    StartingDays, DefaultRunLength,
    testing::Values(CountCase{"sunday", sunday20261227At2000Utc, true, 35},
                    CountCase{"monday", sunday20261227At2000Utc + secondsPerDay, true, 35},
                    CountCase{"tuesday", sunday20261227At2000Utc + 2 * secondsPerDay, true, 34},
                    CountCase{"saturday", sunday20261227At2000Utc - secondsPerDay, true, 34},
                    CountCase{"sunday_headings_off", sunday20261227At2000Utc, false, 30},
                    CountCase{"monday_headings_off", sunday20261227At2000Utc + secondsPerDay, false,
                              30}),
    [](const testing::TestParamInfo<CountCase>& row) { return row.param.name; });

TEST(WalkMemory, ALongRunStreamsEveryLine)
{
    const TimeZone utc("UTC");
    // With headings off and years of four digits each English line has 21 bytes, so the total size
    // alone proves the number of lines.
    const Captured out = capture(optionsOf(20000, "en", false), sunday20261227At2000Utc);
    EXPECT_EQ(out.text.size(), 20000U * 21U);
    // The last day is 19,999 steps after the first. That is 2,857 whole weeks, so it is a Sunday
    // again.
    EXPECT_EQ(out.text.substr(out.text.size() - 21), "2081-09-28 w39 Sun  \n");
}

// ---- Failures ------------------------------------------------------------------------------

TEST(WalkFailure, AFailedWriteStopsTheWalkWithItsReason)
{
    const TimeZone utc("UTC");
    // Descriptor -1 is never open, so the first write fails with EBADF, and the result has to
    // carry that errno on.
    const DayListResult result = printDays(optionsOf(5), sunday20261227At2000Utc, -1);
    EXPECT_EQ(result.status, DayListStatus::writeFailed);
    EXPECT_EQ(result.error, EBADF);
}

TEST(WalkFailure, NoWriteNoFailure)
{
    // With no days there is nothing to write, so the invalid descriptor goes unnoticed. No date is
    // shown either, which is why no zone is set.
    const DayListResult result = printDays(optionsOf(0), sunday20261227At2000Utc, -1);
    EXPECT_EQ(result.status, DayListStatus::ok);
}

TEST(NextDay, StepsUpToTheLargestInstantAndNoFurther)
{
    constexpr std::time_t last = std::numeric_limits<std::time_t>::max();
    constexpr std::time_t first = std::numeric_limits<std::time_t>::min();
    EXPECT_EQ(nextDay(0), secondsPerDay);
    EXPECT_EQ(nextDay(-secondsPerDay), 0);
    EXPECT_EQ(nextDay(first), first + secondsPerDay);
    // The latest instant that still has a next day. One second later the sum would pass the end of
    // time_t, and signed overflow is undefined, so the result is nullopt instead.
    EXPECT_EQ(nextDay(last - secondsPerDay), last);
    EXPECT_EQ(nextDay(last - secondsPerDay + 1), std::nullopt);
    EXPECT_EQ(nextDay(last), std::nullopt);
}

// The C library gives up on years beyond its int long before time_t ends.
TEST(WalkFailure, StopsWhereTheLargestInstantsNoLongerConvert)
{
    const TimeZone utc("UTC");
    constexpr std::time_t last = std::numeric_limits<std::time_t>::max();
    // Adding a day to this start still fits time_t, so the failure comes from the conversion to a
    // date and not from the step. It strikes the first day, hence the empty text.
    const Captured out = capture(optionsOf(3), last - secondsPerDay - 10);
    EXPECT_EQ(out.result.status, DayListStatus::dateOutOfRange);
    EXPECT_EQ(out.text, "");
}

TEST(WalkFailure, StopsWhenTheDateNoLongerConverts)
{
    const TimeZone utc("UTC");
    // The last day whose year still fits the C library's int, then one past it.
    std::tm lastDay{};
    // tm_year counts from 1900, so the largest int stands for the year 2147485547.
    lastDay.tm_year = std::numeric_limits<int>::max();
    lastDay.tm_mon = 11;
    lastDay.tm_mday = 31;
    // At noon, one step of 24 hours lands well inside the next day, whose year no longer fits.
    lastDay.tm_hour = 12;
    const std::time_t start = timegm(&lastDay);
    // timegm reports failure as -1. That is also a valid instant, in 1969, but not one this date
    // could give.
    ASSERT_NE(start, static_cast<std::time_t>(-1));
    const Captured out = capture(optionsOf(3, "en", false), start);
    EXPECT_EQ(out.result.status, DayListStatus::dateOutOfRange);
    // The first line stays written although the second day fails. A Wednesday 31 December has its
    // Thursday on 1 January, which puts it in week 1.
    EXPECT_EQ(out.text, "2147485547-12-31 w01 Wed  \n");
}

}  // namespace
