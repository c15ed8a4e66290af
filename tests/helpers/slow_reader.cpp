/* SPDX-License-Identifier: MIT
 *
 * Runs a command whose descriptor FD (1 or 2) is the non-blocking write end
 * of a pipe, as some job runners start programs. The pipe is read only after
 * a pause, then in small pieces with short sleeps, so the writer finds it
 * full again and again. What is read is copied to this program's standard
 * output; the exit status is the command's (128 + N when signal N ended it).
 * A writer must wait on the full pipe, not spin: the command is first run
 * once read at once, its output dropped, for the CPU time it takes of its
 * own (under an emulator, a good part of a second); when the slow run used
 * more than that and a third of the pause, this says so and exits with
 * 124. A wait costs next to nothing, a busy loop nearly all of the pause,
 * so the bound is far from both.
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
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {}
}

// One run of the command with descriptor target the pipe's write end, read
// after pauseMs and then slowly, copied to standard output when keep is
// set. Gives the command's exit status (or 125 when this failed) and the
// CPU time it and its children used, in ms.
static int runThroughPipe(int target, long pauseMs, bool keep, char** command, long long& cpuMs)
{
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
        dup2(ends[1], target);
        close(ends[0]);
        close(ends[1]);
        execvp(command[0], command);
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
        if (keep && fwrite(buffer, 1, static_cast<size_t>(got), stdout) != static_cast<size_t>(got))
            return 125;
        if (pauseMs > 0) sleepMilliseconds(1);
    }
    close(ends[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return 125;
    // long long: with a 64-bit time_t on a 32-bit system, tv_sec and tv_usec
    // (time_t and __suseconds64_t) are wider than long.
    cpuMs = static_cast<long long>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
            static_cast<long long>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        (void)fputs("usage: slow_reader FD PAUSE_MS COMMAND [ARG...]\n", stderr);
        return 125;
    }
    char* end = nullptr;
    const long target = strtol(argv[1], &end, 10);
    const bool targetRead = *end == '\0' && target >= 0 && target <= 2;
    const long pauseMs = strtol(argv[2], &end, 10);
    if (!targetRead || *end != '\0' || pauseMs < 0) {
        (void)fputs("slow_reader: FD is 0, 1 or 2 and PAUSE_MS a count of milliseconds\n", stderr);
        return 125;
    }
    long long ownMs = 0;
    long long slowMs = 0;
    if (runThroughPipe(static_cast<int>(target), 0, false, argv + 3, ownMs) == 125) return 125;
    const int status = runThroughPipe(static_cast<int>(target), pauseMs, true, argv + 3, slowMs);
    if (fflush(stdout) != 0) return 125;
    if (slowMs > ownMs + pauseMs / 3) {
        (void)fprintf(stderr,
                      "slow_reader: the command used %lld ms of CPU time, %lld when read at once; "
                      "the pipe stayed full for %ld ms\n",
                      slowMs, ownMs, pauseMs);
        return 124;
    }
    return status;
}
