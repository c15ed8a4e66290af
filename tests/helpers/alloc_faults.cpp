/* SPDX-License-Identifier: MIT
 *
 * A preloaded library that makes the C library's allocator fail, so that
 * tests can show what the program writes when memory runs out. With
 * ALLOC_FAULTS=N in the environment, the first N calls of malloc, calloc and
 * realloc together succeed and every later one fails with ENOMEM; without
 * it, every call succeeds.
 */
#include <cerrno>
#include <cstddef>
#include <cstdlib>

// The C library's allocator under its own names, which a preloaded malloc
// does not hide.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the C library's own names
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

namespace {

long callsLeft = -2; /* -2 before the limit is read, -1 for none */

bool allowed()
{
    if (callsLeft == -2) {
        // getenv allocates nothing.
        const char* limit = getenv("ALLOC_FAULTS");
        callsLeft = limit != nullptr ? strtol(limit, nullptr, 10) : -1;
    }
    if (callsLeft < 0) return true;
    if (callsLeft == 0) {
        errno = ENOMEM;
        return false;
    }
    --callsLeft;
    return true;
}

}  // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the C library's names are reserved
extern "C" void* malloc(size_t size) { return allowed() ? __libc_malloc(size) : nullptr; }
extern "C" void* calloc(size_t count, size_t size)
{
    return allowed() ? __libc_calloc(count, size) : nullptr;
}
extern "C" void* realloc(void* block, size_t size)
{
    return allowed() ? __libc_realloc(block, size) : nullptr;
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
