// SPDX-License-Identifier: MIT
#include "output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

int writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written == 0) return EIO;  // no progress and no reason: give up rather than spin
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
        // A full pipe on a non-blocking descriptor: wait until it drains. An
        // error or hang-up on the descriptor shows in the next write's errno.
        pollfd ready{.fd = fd, .events = POLLOUT, .revents = 0};
        if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return errno;
    }
    return 0;
}

void writeToStandardError(std::string_view text)
{
    [[maybe_unused]] const int ignored = writeAll(STDERR_FILENO, text);
}
