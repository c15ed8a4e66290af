/* SPDX-License-Identifier: MIT
 *
 * Runs a command whose descriptor FD (1 or 2) is the non-blocking write end
 * of a pipe, as some job runners start programs. The pipe is read only after
 * a pause, then in small pieces with short sleeps, so the writer finds it
 * full again and again. What is read is copied to this program's standard
 * output; the exit status is the command's (128 + N when signal N ended it).
 *
 * usage: slow_reader FD PAUSE_MS COMMAND [ARG...]
 */
#include <fcntl.h>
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
        fprintf(stderr, "usage: slow_reader FD PAUSE_MS COMMAND [ARG...]\n");
        return 125;
    }
    const int target = atoi(argv[1]);
    const long pauseMs = atol(argv[2]);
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
    if (waitpid(child, &status, 0) != child) return 125;
    if (fflush(stdout) != 0) return 125;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
