/* SPDX-License-Identifier: MIT
 *
 * A preloaded library that makes chosen calls of write(2) misbehave, so that
 * tests can show how the program copes with what a real system does now and
 * then. Active only where a test preloads it, and only for the calls named in
 * WRITE_FAULTS: a comma-separated list of FD:CALL:ACTION, where CALL counts
 * the write calls on descriptor FD from 1 and ACTION is one of
 *   eintr   fail with EINTR, as if a signal came before anything was written
 *   eagain  fail with EAGAIN, as a full non-blocking pipe does
 *   short   write only the first half of the bytes (at least one)
 *   zero    write nothing and return 0
 *   enospc, eio, epipe, ebadf   fail with that error
 *   eagain-eintr, eagain-enomem fail with EAGAIN, and make the next poll(2)
 *           fail with EINTR or ENOMEM
 * Every other call writes, and every other poll waits, as usual. When the
 * list changes (a test may set it in the process), the counts start again.
 */
// Stand-ins for the C library's own functions, so never their fortified forms.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

enum { maxFds = 64, maxSpec = 256 };
static unsigned long calls[maxFds];
static char lastSpec[maxSpec]; /* the list the counts belong to */
static int nextPollError;      /* 0, or the errno the next poll fails with */

static const struct {
    const char* name;
    int error;
} errors[] = {
    {"eintr", EINTR}, {"eagain", EAGAIN}, {"enospc", ENOSPC},
    {"eio", EIO},     {"epipe", EPIPE},   {"ebadf", EBADF},
};

/* The action the list spec names for this call, or none. */
static const char* actionFor(const char* spec, int fd, unsigned long call, size_t* length)
{
    while (spec != nullptr && *spec != '\0') {
        char* end;
        const long specFd = strtol(spec, &end, 10);
        if (*end != ':') return nullptr;
        const unsigned long specCall = strtoul(end + 1, &end, 10);
        if (*end != ':') return nullptr;
        const char* action = end + 1;
        const char* next = strchr(action, ',');
        *length = next != nullptr ? static_cast<size_t>(next - action) : strlen(action);
        if (specFd == fd && specCall == call) return action;
        spec = next != nullptr ? next + 1 : nullptr;
    }
    return nullptr;
}

/* Starts the counts again when the list spec is not the one they were made under. */
static void followSpec(const char* spec)
{
    if (strncmp(spec, lastSpec, maxSpec - 1) == 0) return;
    memset(calls, 0, sizeof calls);
    strncpy(lastSpec, spec, maxSpec - 1);
}

static int is(const char* action, size_t length, const char* name)
{
    return strlen(name) == length && strncmp(action, name, length) == 0;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's names are reserved
extern "C" ssize_t write(int fd, const void* data, size_t count)
{
    // The list is read anew on each call: the program may write before any
    // constructor of ours would run, and a test may change it as it goes.
    const char* spec = getenv("WRITE_FAULTS");
    if (spec == nullptr) spec = "";
    followSpec(spec);
    size_t length = 0;
    const char* action = nullptr;
    if (fd >= 0 && fd < maxFds) action = actionFor(spec, fd, ++calls[fd], &length);
    if (action != nullptr) {
        if (is(action, length, "short")) count = count > 1 ? count / 2 : count;
        if (is(action, length, "zero")) return 0;
        if (is(action, length, "eagain-eintr") || is(action, length, "eagain-enomem")) {
            nextPollError = is(action, length, "eagain-eintr") ? EINTR : ENOMEM;
            errno = EAGAIN;
            return -1;
        }
        for (size_t i = 0; i < sizeof errors / sizeof errors[0]; i++) {
            if (is(action, length, errors[i].name)) {
                errno = errors[i].error;
                return -1;
            }
        }
    }
    return syscall(SYS_write, fd, data, count);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's names are reserved
extern "C" int poll(struct pollfd* fds, nfds_t count, int timeout)
{
    if (nextPollError != 0) {
        errno = nextPollError;
        nextPollError = 0;
        return -1;
    }
    // The C library's own poll: not every architecture has a poll system call.
    using Poll = int (*)(struct pollfd*, nfds_t, int);
    static const Poll next = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
    return next(fds, count, timeout);
}

// A caller built with _FORTIFY_SOURCE may reach poll through its checked
// form (clang 19 with glibc 2.41 does), which the C library would answer
// without the poll above.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the C library's name
extern "C" int __poll_chk(struct pollfd* fds, nfds_t count, int timeout, size_t /*size*/)
{
    return poll(fds, count, timeout);
}
