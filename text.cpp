// SPDX-License-Identifier: MIT
#include "text.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "output.h"

// Keeps text in one malloc block owned by a single Text. Appending fills spare capacity or copies
// into a larger block; moving hands the block over and empties the source.
void exitOutOfMemory()
{
    writeToStandardError("out of memory\n");
    std::exit(1);
}

// The member initializers have already made bytes null, so the assignment's free does nothing.
Text::Text(Text&& other) noexcept { *this = std::move(other); }

Text& Text::operator=(Text&& other) noexcept
{
    // Without this check, a self-move would leave bytes pointing at the freed block.
    if (this != &other) {
        std::free(bytes);
        bytes = std::exchange(other.bytes, nullptr);
        size = std::exchange(other.size, 0);
        capacity = std::exchange(other.capacity, 0);
    }
    return *this;
}

Text::~Text() { std::free(bytes); }

Text& Text::operator+=(std::string_view part)
{
    if (part.empty()) return *this;
    char* target = bytes;
    std::size_t wanted = capacity;
    if (part.size() > capacity - size) {
        // Doubling keeps a long message's appends linear.
        wanted = capacity < 64 ? 64 : capacity;
        // Appending 64 bytes to a full 64-byte block gives 128.
        while (wanted - size < part.size()) {
            if (wanted > static_cast<std::size_t>(-1) / 2) exitOutOfMemory();
            wanted *= 2;
        }
        target = static_cast<char*>(std::malloc(wanted));
        if (target == nullptr) exitOutOfMemory();
        if (size != 0) std::memcpy(target, bytes, size);
    }
    // Without growth, a part of this text ends at or before target, so the ranges never overlap.
    std::memcpy(target + size, part.data(), part.size());
    if (target != bytes) {
        // Freed only now: part may lie in the old block.
        std::free(bytes);
        bytes = target;
        capacity = wanted;
    }
    size += part.size();
    return *this;
}
