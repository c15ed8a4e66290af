/* The cheapest program doing daylist's job: fixed lines, one write each.
 *
 *   floor          the 35 lines of a 30-day run that starts on a Monday
 *   floor K        the first K of them (K at most 35)
 *   floor -r N     N copies of one 21-byte day line
 *   floor -c N     the same, converting each day's instant with localtime_r
 *                  first: the floor of what daylist itself controls
 */
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static const char *const lines[] = {
    "2026-12-28 w53  \n",     "2026-12-28 w53 Mon  \n", "2026-12-29 w53 Tue  \n",
    "2026-12-30 w53 Wed  \n", "2026-12-31 w53 Thu  \n", "2027-01-01 w53 Fri  \n",
    "2027-01-02 w53 Sat  \n", "2027-01-03 w53 Sun  \n", "2027-01-04 w01  \n",
    "2027-01-04 w01 Mon  \n", "2027-01-05 w01 Tue  \n", "2027-01-06 w01 Wed  \n",
    "2027-01-07 w01 Thu  \n", "2027-01-08 w01 Fri  \n", "2027-01-09 w01 Sat  \n",
    "2027-01-10 w01 Sun  \n", "2027-01-11 w02  \n",     "2027-01-11 w02 Mon  \n",
    "2027-01-12 w02 Tue  \n", "2027-01-13 w02 Wed  \n", "2027-01-14 w02 Thu  \n",
    "2027-01-15 w02 Fri  \n", "2027-01-16 w02 Sat  \n", "2027-01-17 w02 Sun  \n",
    "2027-01-18 w03  \n",     "2027-01-18 w03 Mon  \n", "2027-01-19 w03 Tue  \n",
    "2027-01-20 w03 Wed  \n", "2027-01-21 w03 Thu  \n", "2027-01-22 w03 Fri  \n",
    "2027-01-23 w03 Sat  \n", "2027-01-24 w03 Sun  \n", "2027-01-25 w04  \n",
    "2027-01-25 w04 Mon  \n", "2027-01-26 w04 Tue  \n",
};

int main(int argc, char **argv)
{
    if (argc == 3 && strcmp(argv[1], "-r") == 0) {
        long n = atol(argv[2]);
        for (long i = 0; i < n; i++)
            if (write(1, lines[1], 21) < 0)
                return 1;
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "-c") == 0) {
        long n = atol(argv[2]);
        time_t day = time(NULL);
        tzset();
        for (long i = 0; i < n; i++, day += 86400) {
            struct tm fields;
            if (localtime_r(&day, &fields) == NULL || write(1, lines[1], 21) < 0)
                return 1;
        }
        return 0;
    }
    int count = argc > 1 ? atoi(argv[1]) : 35;
    for (int i = 0; i < count && i < 35; i++)
        if (write(1, lines[i], strlen(lines[i])) < 0)
            return 1;
    return 0;
}
