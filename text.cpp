// SPDX-License-Identifier: MIT
#include "text.h"

#include <cstdlib>
#include <cstring>
#include <utility>

Text::Text(Text&& other) noexcept { *this = std::move(other); }

Text& Text::operator=(Text&& other) noexcept
{
    if (this != &other) {
        std::free(bytes);
        bytes = std::exchange(other.bytes, nullptr);
        size = std::exchange(other.size, 0);
        capacity = std::exchange(other.capacity, 0);
        incomplete = std::exchange(other.incomplete, false);
    }
    return *this;
}

Text::~Text() { std::free(bytes); }

Text& Text::operator+=(std::string_view part)
{
    if (part.empty() || incomplete) return *this;
    if (part.size() > capacity - size) {
        // Doubling keeps a long message's appends linear; the sum cannot
        // overflow for text that fits in memory.
        std::size_t wanted = capacity < 64 ? 64 : capacity;
        while (wanted - size < part.size()) {
            if (wanted > static_cast<std::size_t>(-1) / 2) {
                incomplete = true;
                return *this;
            }
            wanted *= 2;
        }
        void* grown = std::realloc(bytes, wanted);
        if (grown == nullptr) {
            incomplete = true;
            return *this;
        }
        bytes = static_cast<char*>(grown);
        capacity = wanted;
    }
    std::memcpy(bytes + size, part.data(), part.size());
    size += part.size();
    return *this;
}
