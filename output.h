// SPDX-License-Identifier: MIT
// Output: writing a whole text to a descriptor, and writing to standard error.
// The day list and the command-line diagnostics both write through here.
#pragma once

#include <string_view>

// Writes all of text to fd: resumes after signals and short writes, and waits
// while a non-blocking descriptor is full. Returns 0, or the errno of the failure.
int writeAll(int fd, std::string_view text);

// Writes text to standard error. A failure there is not reported: nowhere
// is left to report it to, and the exit status still tells.
void writeToStandardError(std::string_view text);
