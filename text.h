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

    // Appends part. When memory runs out the text keeps what it had and
    // says so through complete().
    Text& operator+=(std::string_view part);
    Text& operator+=(char c) { return *this += std::string_view(&c, 1); }

    operator std::string_view() const { return {bytes, size}; }  // NOLINT(google-explicit-constructor)
    [[nodiscard]] std::string_view view() const { return {bytes, size}; }
    [[nodiscard]] bool complete() const { return !incomplete; }

private:
    char* bytes = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
    bool incomplete = false;
};

inline bool operator==(const Text& text, std::string_view other) { return text.view() == other; }
