// SPDX-License-Identifier: MIT
// Command-line options: the option table, the argument scan, value parsing,
// quoting for messages, and the usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "text.h"

// The settings of one run; every field starts at its option's default.
struct Options {
    std::int64_t n = 30;           // day lines to write; zero or less writes none
    std::string_view lang = "en";  // "fi" gives Finnish weekday names, anything else English
    bool weekHeadings = true;      // a heading line before each Monday
};

enum class OptionKind { integer, text, boolean };

struct OptionSpec {
    std::string_view name;
    OptionKind kind;
    std::string_view defaultText;  // the default as the kind writes values
    std::string_view help;
    std::string_view values = {};  // the values the program tells apart, which completions offer
    // Exactly one of these names the field that receives the value.
    std::int64_t Options::*integerField = nullptr;
    std::string_view Options::*textField =
        nullptr;  // the value stays where the caller's argument is
    bool Options::*booleanField = nullptr;
};

// In order of declaration; the usage text sorts them by name.
inline constexpr OptionSpec optionTable[] = {
    {.name = "n",
     .kind = OptionKind::integer,
     .defaultText = "30",
     .help = "days to print",
     .integerField = &Options::n},
    {.name = "lang",
     .kind = OptionKind::text,
     .defaultText = "en",
     .help = "language for weekdays (fi or en)",
     .values = "en fi",
     .textField = &Options::lang},
    {.name = "week-headings",
     .kind = OptionKind::boolean,
     .defaultText = "true",
     .help = "print headings for each week",
     .booleanField = &Options::weekHeadings},
};

enum class ScanOutcome { options, help, error };

struct ScanResult {
    ScanOutcome outcome = ScanOutcome::options;
    Options options;  // meaningful when outcome is options
    Text message;     // the diagnostic line, without its line feed, when outcome is error
};

// Reasons a value fails to parse, as the messages write them.
inline constexpr std::string_view parseErrorReason = "parse error";
inline constexpr std::string_view rangeErrorReason = "value out of range";

struct IntegerParse {
    std::int64_t value = 0;
    std::string_view error;  // empty on success, else one of the reasons above
};

// Signed 64-bit integer with an optional sign, a base prefix (0x, 0o, 0b,
// a leading 0 for octal) and single underscores between digits.
IntegerParse parseInteger(std::string_view text);

// The twelve spellings of true and false; nothing else.
std::optional<bool> parseBoolean(std::string_view text);

// Whether quoting leaves the code point as it is: letters, marks, numbers,
// punctuation, symbols and the ASCII space.
bool isPrintable(char32_t codePoint);

// The value between double quotes, escaped so that every byte of the result
// is printable UTF-8 or an escape sequence.
Text quote(std::string_view text);

// Scans the arguments that follow the program name. Pure: no output, and no
// exit but the one of a failed allocation (Text).
// A text option's value is a view of its argument, which must outlive the options.
ScanResult scanOptions(std::span<const char* const> args);

// The usage text for the program's options, or for any table given (tests
// give tables that reach the rules the program's own table does not).
Text usageText(std::string_view programName, std::span<const OptionSpec> options = optionTable);

// Writes the usage text to standard error.
void printUsage(std::string_view programName);

// Scans argv; after a help request or a malformed command line it writes to
// standard error and ends the process (status 0 or 2). Returns only on success.
Options parseOptions(int argc, const char* const* argv);
