// SPDX-License-Identifier: MIT
/* The floors daylist's timings are set beside.
 *   floor [-r N]  N fixed day lines (30 by default) and a heading before every
 *                 seventh, one write each: the cheapest program with -n N's output
 *   floor -c N    the least a correct list of N days does: the clock read once,
 *                 each day's instant converted with localtime_r, its line formed
 *                 (ISO week, weekday name, a heading on Mondays) and written
 */
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static const char names[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

static int leap(long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

static char* two(char* out, int value)
{
    out[0] = (char)('0' + value / 10);
    out[1] = (char)('0' + value % 10);
    return out + 2;
}

/* "YYYY-MM-DD wWW" of a four-digit year; returns the end. */
static char* dateAndWeek(char* out, const struct tm* t)
{
    const long year = t->tm_year + 1900L;
    int thursday = t->tm_yday - (t->tm_wday + 6) % 7 + 3;
    if (thursday < 0)
        thursday += leap(year - 1) ? 366 : 365;
    else if (thursday >= (leap(year) ? 366 : 365))
        thursday -= leap(year) ? 366 : 365;
    out = two(out, (int)(year / 100));
    out = two(out, (int)(year % 100));
    *out++ = '-';
    out = two(out, t->tm_mon + 1);
    *out++ = '-';
    out = two(out, t->tm_mday);
    *out++ = ' ';
    *out++ = 'w';
    return two(out, thursday / 7 + 1);
}

static int converting(long n)
{
    time_t day = time(NULL);
    tzset();
    char line[32];
    for (long i = 0; i < n; i++, day += 86400) {
        struct tm t;
        if (localtime_r(&day, &t) == NULL) return 1;
        char* end = dateAndWeek(line, &t);
        if (t.tm_wday == 1) {
            memcpy(end, "  \n", 3);
            if (write(1, line, (size_t)(end + 3 - line)) < 0) return 1;
        }
        *end++ = ' ';
        memcpy(end, names[t.tm_wday], 3);
        memcpy(end + 3, "  \n", 3);
        if (write(1, line, (size_t)(end + 6 - line)) < 0) return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "-c") == 0) return converting(atol(argv[2]));
    const long n = argc == 3 && strcmp(argv[1], "-r") == 0 ? atol(argv[2]) : 30;
    for (long i = 0; i < n; i++)
        if ((i % 7 == 1 && write(1, "2026-12-28 w53  \n", 17) < 0) ||
            write(1, "2026-12-28 w53 Mon  \n", 21) < 0)
            return 1;
    return 0;
}
