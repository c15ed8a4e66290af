// SPDX-License-Identifier: MIT
// Text whose length the command line sets (a quoted value, a diagnostic, the
// usage text), in memory from the C library's allocator: the program is
// built without the C++ runtime, which std::string needs.
#pragma once

#include <cstddef>
#include <string_view>

struct Text {
    Text() = default;
    explicit Text(std::string_view initial) { *this += initial; }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    Text(Text&& other) noexcept;
    Text& operator=(Text&& other) noexcept;
    ~Text();

    // Appends part, which may be a view of this text itself. When memory runs
    // out the program ends there, with "out of memory" and status 1: a text
    // cut short would be written as if it were whole.
    Text& operator+=(std::string_view part);
    Text& operator+=(char c) { return *this += std::string_view(&c, 1); }

    operator std::string_view() const { return {bytes, size}; }
    [[nodiscard]] std::string_view view() const { return {bytes, size}; }

  private:
    char* bytes = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
};

// Writes "out of memory" to standard error and ends the program with status 1.
[[noreturn]] void exitOutOfMemory();

inline bool operator==(const Text& text, std::string_view other) { return text.view() == other; }
