/* SPDX-License-Identifier: MIT
 *
 * Runs a command whose descriptor FD (1 or 2) is the non-blocking write end
 * of a pipe, as some job runners start programs. The pipe is read only after
 * a pause, then in small pieces with short sleeps, so the writer finds it
 * full again and again. What is read is copied to this program's standard
 * output; the exit status is the command's (128 + N when signal N ended it).
 * A writer must wait on the full pipe, not spin: when the command used more
 * CPU time than a third of the pause, this says so and exits with 124. A
 * wait costs next to nothing, a busy loop nearly all of the pause, so the
 * bound is far from both.
 *
 * usage: slow_reader FD PAUSE_MS COMMAND [ARG...]
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

static void sleepMilliseconds(long ms)
{
    timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        (void)fputs("usage: slow_reader FD PAUSE_MS COMMAND [ARG...]\n", stderr);
        return 125;
    }
    char *end = nullptr;
    const long target = strtol(argv[1], &end, 10);
    const bool targetRead = *end == '\0' && target >= 0 && target <= 2;
    const long pauseMs = strtol(argv[2], &end, 10);
    if (!targetRead || *end != '\0' || pauseMs < 0) {
        (void)fputs("slow_reader: FD is 0, 1 or 2 and PAUSE_MS a count of milliseconds\n", stderr);
        return 125;
    }
    int ends[2];
    if (pipe(ends) != 0 || fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK) != 0) {
        perror("slow_reader: pipe");
        return 125;
    }
    const pid_t child = fork();
    if (child < 0) {
        perror("slow_reader: fork");
        return 125;
    }
    if (child == 0) {
        dup2(ends[1], static_cast<int>(target));
        close(ends[0]);
        close(ends[1]);
        execvp(argv[3], argv + 3);
        perror("slow_reader: exec");
        _exit(127);
    }
    close(ends[1]);
    sleepMilliseconds(pauseMs);
    char buffer[4096];
    ssize_t got;
    while ((got = read(ends[0], buffer, sizeof buffer)) != 0) {
        if (got < 0) {
            if (errno == EINTR) continue;
            perror("slow_reader: read");
            return 125;
        }
        if (fwrite(buffer, 1, static_cast<size_t>(got), stdout) != static_cast<size_t>(got)) return 125;
        sleepMilliseconds(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return 125;
    if (fflush(stdout) != 0) return 125;
    // long long: with a 64-bit time_t on a 32-bit system, tv_sec and tv_usec
    // (time_t and __suseconds64_t) are wider than long.
    const long long cpuMs = static_cast<long long>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
                            static_cast<long long>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    if (cpuMs > pauseMs / 3) {
        (void)fprintf(stderr, "slow_reader: the command used %lld ms of CPU time, the pipe stayed full for %ld ms\n",
                      cpuMs, pauseMs);
        return 124;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
