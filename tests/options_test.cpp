// SPDX-License-Identifier: MIT
#include "options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using Args = std::vector<const char*>;  // as argv holds them

}  // namespace

// Shows a text as its bytes in failure messages.
std::ostream& operator<<(std::ostream& os, const Text& text) { return os << text.view(); }

namespace {

// Turns a text into a part of a GoogleTest case name, which may hold ASCII letters, digits and
// underscores and nothing else. Each other byte becomes one underscore, so "1.0" gives "1_0" and
// the two bytes of "\xd9\xa1" give "__". Different texts can end up alike: "+7" and "-7" both give
// "_7". A caller therefore has to add something unique, as the integer tables below do with the
// row index.
std::string caseName(const std::string& text)
{
    std::string name;
    for (const char c : text) {
        // The ranges are spelled out because isalnum depends on the locale and is undefined for a
        // negative char, which a byte such as \xd9 is where char is signed.
        name +=
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    }
    // The empty text is one of the integer rows, and the word makes that row recognisable in a
    // listing.
    return name.empty() ? "empty" : name;
}

// ---- The argument scan: forms that are accepted -------------------------------------------

struct AcceptedCase {
    // Doubles as the test's name suffix, so it must be unique within the table and made of
    // letters, digits and underscores.
    std::string name;
    // The arguments after the program name, which the scan is not given. The vector holds bare
    // pointers, so a row should point at string literals or at something else that outlives the
    // test.
    Args args;
    std::int64_t n;
    std::string lang;
    bool weekHeadings;
};

// Names the case in test listings, in place of a dump of its bytes.
void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

// Empty on purpose: the fixture ties the parameter type to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P refer to.
class ScanAccepts : public testing::TestWithParam<AcceptedCase> {};

// Scans the row's arguments and compares all three options, so a row that sets one of them also
// shows that the other two kept their defaults.
TEST_P(ScanAccepts, GivesTheseOptions)
{
    const AcceptedCase& c = GetParam();
    const ScanResult result = scanOptions(c.args);
    // Stops the test on another outcome, since the options would then mean nothing. The scan's own
    // message is added to explain the failure.
    ASSERT_EQ(result.outcome, ScanOutcome::options) << result.message;
    EXPECT_EQ(result.options.n, c.n);
    EXPECT_EQ(result.options.lang, c.lang);
    EXPECT_EQ(result.options.weekHeadings, c.weekHeadings);
}

// Rows that set nothing show the defaults: 30, "en" and true. An integer or text option takes the
// next argument whatever it looks like, so {"-lang", "-n"} gives the language "-n". A boolean
// takes a value after an equals sign and no other way: in {"-week-headings", "false", "-n", "3"}
// the word "false" is a non-option that ends the scan, so the headings stay on and n stays 30.
// What follows the end of the scan is not even checked, as {"--", "-x"} shows.
INSTANTIATE_TEST_SUITE_P(
    Forms, ScanAccepts,
    testing::Values(
        AcceptedCase{"none", {}, 30, "en", true},
        AcceptedCase{"separate_value", {"-n", "7"}, 7, "en", true},
        AcceptedCase{"equals_value", {"-n=7"}, 7, "en", true},
        AcceptedCase{"two_hyphens", {"--n=7"}, 7, "en", true},
        AcceptedCase{"two_hyphens_separate", {"--n", "7"}, 7, "en", true},
        AcceptedCase{"negative_separate", {"-n", "-5"}, -5, "en", true},
        AcceptedCase{"negative_equals", {"-n=-5"}, -5, "en", true},
        AcceptedCase{"zero", {"-n", "0"}, 0, "en", true},
        AcceptedCase{"hex", {"-n", "0x1e"}, 30, "en", true},
        AcceptedCase{"octal", {"-n", "010"}, 8, "en", true},
        AcceptedCase{"underscore", {"-n", "1_5"}, 15, "en", true},
        AcceptedCase{"last_wins", {"-n", "3", "-n", "4"}, 4, "en", true},
        AcceptedCase{"lang_fi", {"-lang", "fi"}, 30, "fi", true},
        AcceptedCase{"lang_equals", {"-lang=fi"}, 30, "fi", true},
        AcceptedCase{"lang_empty_explicit", {"-lang="}, 30, "", true},
        AcceptedCase{"lang_empty_separate", {"-lang", ""}, 30, "", true},
        AcceptedCase{"lang_value_with_hyphen", {"-lang", "-n"}, 30, "-n", true},
        AcceptedCase{"lang_value_with_equals", {"-lang=a=b"}, 30, "a=b", true},
        AcceptedCase{"lang_non_utf8", {"-lang", "\xff\xfe"}, 30, "\xff\xfe", true},
        AcceptedCase{"bool_alone", {"-week-headings"}, 30, "en", true},
        AcceptedCase{"bool_false", {"-week-headings=false"}, 30, "en", false},
        AcceptedCase{"bool_zero", {"-week-headings=0"}, 30, "en", false},
        AcceptedCase{"bool_F_two_hyphens", {"--week-headings=F"}, 30, "en", false},
        AcceptedCase{
            "bool_then_true_again", {"-week-headings=0", "-week-headings"}, 30, "en", true},
        AcceptedCase{
            "bool_takes_no_separate_value", {"-week-headings", "false", "-n", "3"}, 30, "en", true},
        AcceptedCase{"non_option_ends_scan", {"7", "-n", "3"}, 30, "en", true},
        AcceptedCase{"non_option_after_option", {"-n", "2", "x", "-n", "3"}, 2, "en", true},
        AcceptedCase{"lone_hyphen_ends_scan", {"-", "-n", "3"}, 30, "en", true},
        AcceptedCase{"double_hyphen_ends_scan", {"--", "-n", "3"}, 30, "en", true},
        AcceptedCase{"error_after_end_unread", {"--", "-x"}, 30, "en", true},
        AcceptedCase{"empty_argument_ends_scan", {"", "-x"}, 30, "en", true},
        AcceptedCase{"all_three", {"-n=2", "--lang", "fi", "-week-headings=f"}, 2, "fi", false}),
    [](const testing::TestParamInfo<AcceptedCase>& row) { return row.param.name; });

// ---- The argument scan: help requests ----------------------------------------------------

struct HelpCase {
    // Becomes the test's name suffix, under the same limits as in the table above.
    const char* name;
    Args args;
};

// GoogleTest finds this overload through the type's namespace, so it has to stand in the same
// namespace as HelpCase.
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class ScanHelp : public testing::TestWithParam<HelpCase> {};

// Help is an outcome of its own and not an error, so it must come without a message.
TEST_P(ScanHelp, IsAHelpRequest)
{
    const ScanResult result = scanOptions(GetParam().args);
    EXPECT_EQ(result.outcome, ScanOutcome::help);
    EXPECT_EQ(result.message, "");
}

// A value given to a help option is ignored, even an empty one. The scan stops at the first help
// request: in {"-h", "-x"} the undefined -x is never reached, so the outcome is help and not an
// error. Options before it must still be well formed, as "-n", "3" are.
INSTANTIATE_TEST_SUITE_P(Forms, ScanHelp,
                         testing::Values(HelpCase{"h", {"-h"}}, HelpCase{"help", {"-help"}},
                                         HelpCase{"two_hyphens_h", {"--h"}},
                                         HelpCase{"two_hyphens_help", {"--help"}},
                                         HelpCase{"h_with_value", {"-h=1"}},
                                         HelpCase{"help_with_empty_value", {"--help="}},
                                         HelpCase{"after_an_option", {"-n", "3", "-h"}},
                                         HelpCase{"before_an_unknown_option", {"-h", "-x"}}),
                         [](const testing::TestParamInfo<HelpCase>& row) {
                             return row.param.name;
                         });

// ---- The argument scan: malformed command lines ------------------------------------------

struct ErrorCase {
    std::string name;
    Args args;
    // The complete message without a line end; parseOptions writes the line end and the usage text
    // after it, as the death tests below show.
    std::string message;
};

// Names the case in test listings, in place of a dump of its bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ScanRejects : public testing::TestWithParam<ErrorCase> {};

// Compares the outcome and the exact wording. Both checks are EXPECT, so a row that fails the
// first still shows which message came out.
TEST_P(ScanRejects, WithThisMessage)
{
    const ErrorCase& c = GetParam();
    const ScanResult result = scanOptions(c.args);
    EXPECT_EQ(result.outcome, ScanOutcome::error);
    EXPECT_EQ(result.message, c.message);
}

// Messages about a known or undefined option name it with one hyphen however it was typed, and
// leave out an undefined option's value: "--x=5" is reported as -x. A syntax error repeats the
// whole argument instead, as with "--=5". Integers and booleans word a bad value differently. The
// rejected value is quoted with escapes: the four bytes quote, backslash, tab and 0x01 appear as
// \"\\\t\x01 between quotes. When two arguments are bad, the first is reported.
INSTANTIATE_TEST_SUITE_P(
    Messages, ScanRejects,
    testing::Values(
        ErrorCase{"undefined", {"-x"}, "flag provided but not defined: -x"},
        ErrorCase{"case_sensitive", {"-N", "3"}, "flag provided but not defined: -N"},
        ErrorCase{"undefined_value_not_named", {"--x=5"}, "flag provided but not defined: -x"},
        ErrorCase{
            "lang_needs_value_after_good", {"-n", "3", "-lang"}, "flag needs an argument: -lang"},
        ErrorCase{"three_hyphens", {"---n"}, "bad flag syntax: ---n"},
        ErrorCase{"empty_name_equals", {"-=5"}, "bad flag syntax: -=5"},
        ErrorCase{"two_hyphens_equals", {"--=5"}, "bad flag syntax: --=5"},
        ErrorCase{"n_last", {"-n"}, "flag needs an argument: -n"},
        ErrorCase{"n_last_two_hyphens", {"--n"}, "flag needs an argument: -n"},
        ErrorCase{"lang_last", {"-lang"}, "flag needs an argument: -lang"},
        ErrorCase{"bool_no",
                  {"-week-headings=no"},
                  "invalid boolean value \"no\" for -week-headings: parse error"},
        ErrorCase{"bool_empty",
                  {"-week-headings="},
                  "invalid boolean value \"\" for -week-headings: parse error"},
        ErrorCase{"bool_two_hyphens",
                  {"--week-headings=yes"},
                  "invalid boolean value \"yes\" for -week-headings: parse error"},
        ErrorCase{"int_word", {"-n", "abc"}, "invalid value \"abc\" for flag -n: parse error"},
        ErrorCase{"int_empty", {"-n="}, "invalid value \"\" for flag -n: parse error"},
        ErrorCase{"int_bad_octal", {"-n", "08"}, "invalid value \"08\" for flag -n: parse error"},
        ErrorCase{"int_bare_prefix", {"-n", "0x"}, "invalid value \"0x\" for flag -n: parse error"},
        ErrorCase{
            "int_blank_before", {"-n", " 5"}, "invalid value \" 5\" for flag -n: parse error"},
        ErrorCase{"int_blank_after", {"-n", "5 "}, "invalid value \"5 \" for flag -n: parse error"},
        ErrorCase{"int_too_big",
                  {"-n", "12345678901234567890"},
                  "invalid value \"12345678901234567890\" for flag -n: value out of range"},
        ErrorCase{"int_quoted_in_message",
                  {"-n", "\"\\\t\x01"},
                  "invalid value \"\\\"\\\\\\t\\x01\" for flag -n: parse error"},
        ErrorCase{"first_error_wins", {"-x", "-y"}, "flag provided but not defined: -x"}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

// ---- Integer syntax ------------------------------------------------------------------------

struct IntegerCase {
    // An owning string, because some rows below build their text by joining pieces.
    std::string text;
    // Checked in rows without an error; the 0 in the other rows is a filler.
    std::int64_t value;
    // Empty when the text should parse, otherwise the expected reason. It is a view, so it must
    // refer to something that outlives the table, as the reason constants do.
    std::string_view error;
};

// Names the case in test listings, in place of a dump of its bytes.
void PrintTo(const IntegerCase& c, std::ostream* os) { *os << quote(c.text).view(); }

class IntegerSyntax : public testing::TestWithParam<IntegerCase> {};

// Checks the reason first, and the value just where a value is expected, so the table lays down
// nothing about what a failed parse leaves in value.
TEST_P(IntegerSyntax, Parses)
{
    const IntegerCase& c = GetParam();
    const IntegerParse parsed = parseInteger(c.text);
    EXPECT_EQ(parsed.error, c.error);
    if (c.error.empty()) {
        EXPECT_EQ(parsed.value, c.value);
    }
}

// The two limits are not symmetric: 9223372036854775808 is out of range, while the same digits
// after a minus sign are int64Min and must parse.
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

// A leading 0 alone means octal, so "017" is 15 and "08" is a parse error. One underscore may
// stand between digits or between the prefix and the first digit: "0x_1e" is 30 and "0_7" is 7,
// but "_1", "1_" and "1__0" fail. Range is judged by value and not by length:
// "00000000000000000000000001" is 1. The last row is U+0661, a decimal digit in Unicode, which is
// refused because the digits must be ASCII.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerSyntax,
    testing::Values(
        IntegerCase{"0", 0, {}}, IntegerCase{"7", 7, {}}, IntegerCase{"+7", 7, {}},
        IntegerCase{"-7", -7, {}}, IntegerCase{"-0", 0, {}}, IntegerCase{"00", 0, {}},
        IntegerCase{"0x1e", 30, {}}, IntegerCase{"0X1E", 30, {}}, IntegerCase{"-0x1e", -30, {}},
        IntegerCase{"0o17", 15, {}}, IntegerCase{"0O17", 15, {}}, IntegerCase{"017", 15, {}},
        IntegerCase{"0b101", 5, {}}, IntegerCase{"0B101", 5, {}}, IntegerCase{"1_5", 15, {}},
        IntegerCase{"1_000_000", 1000000, {}}, IntegerCase{"0x_1e", 30, {}},
        IntegerCase{"0_7", 7, {}}, IntegerCase{"0b_1_0", 2, {}}, IntegerCase{"0x1_e", 30, {}},
        IntegerCase{"0xa_b", 171, {}}, IntegerCase{"0x_a", 10, {}}, IntegerCase{"0XA_B", 171, {}},
        IntegerCase{"0xa__b", 0, parseErrorReason}, IntegerCase{"0xa_", 0, parseErrorReason},
        IntegerCase{"0x1", 1, {}}, IntegerCase{"0o7", 7, {}}, IntegerCase{"0b1", 1, {}},
        IntegerCase{"0o_7", 7, {}}, IntegerCase{"0O_1_7", 15, {}}, IntegerCase{"-0b1", -1, {}},
        IntegerCase{"0XF", 15, {}}, IntegerCase{"0xZ", 0, parseErrorReason},
        IntegerCase{"9223372036854775807", int64Max, {}},
        IntegerCase{"-9223372036854775808", int64Min, {}},
        IntegerCase{"0x7fffffffffffffff", int64Max, {}},
        IntegerCase{"-0x8000000000000000", int64Min, {}},
        IntegerCase{"0777777777777777777777", int64Max, {}},
        IntegerCase{"9223372036854775808", 0, rangeErrorReason},
        IntegerCase{"-9223372036854775809", 0, rangeErrorReason},
        IntegerCase{"18446744073709551615", 0, rangeErrorReason},
        IntegerCase{"18446744073709551616", 0, rangeErrorReason},
        IntegerCase{"99999999999999999999", 0, rangeErrorReason},
        IntegerCase{"0x10000000000000000", 0, rangeErrorReason},
        IntegerCase{"00000000000000000000000001", 1, {}}, IntegerCase{"", 0, parseErrorReason},
        IntegerCase{"-", 0, parseErrorReason}, IntegerCase{"+", 0, parseErrorReason},
        IntegerCase{"+-1", 0, parseErrorReason}, IntegerCase{"--1", 0, parseErrorReason},
        IntegerCase{"0x", 0, parseErrorReason}, IntegerCase{"0b", 0, parseErrorReason},
        IntegerCase{"0o", 0, parseErrorReason}, IntegerCase{"0x_", 0, parseErrorReason},
        IntegerCase{"08", 0, parseErrorReason}, IntegerCase{"0b2", 0, parseErrorReason},
        IntegerCase{"0o8", 0, parseErrorReason}, IntegerCase{"0xg", 0, parseErrorReason},
        IntegerCase{"12a", 0, parseErrorReason}, IntegerCase{"_1", 0, parseErrorReason},
        IntegerCase{"1_", 0, parseErrorReason}, IntegerCase{"1__0", 0, parseErrorReason},
        IntegerCase{"0_", 0, parseErrorReason}, IntegerCase{"-_1", 0, parseErrorReason},
        IntegerCase{" 1", 0, parseErrorReason}, IntegerCase{"1 ", 0, parseErrorReason},
        IntegerCase{"1.0", 0, parseErrorReason}, IntegerCase{"1e3", 0, parseErrorReason},
        IntegerCase{"\xd9\xa1", 0, parseErrorReason}),
    [](const testing::TestParamInfo<IntegerCase>& row) {
        // The index makes the names unique, which GoogleTest insists on. "+7" and "-7" are rows 2
        // and 3 and become "2__7" and "3__7".
        return std::to_string(row.index) + "_" + caseName(row.param.text);
    });

// Texts too long for 64 bits: a flaw anywhere makes a parse error, whether it
// stands before, among or after the digits where the value overflows; only a
// well-formed text is out of range.
const std::string binary2To64 = "0b1" + std::string(64, '0');

// A second table for the same tests; its prefix keeps its names apart from those of the first,
// though the row indexes start at 0 again. The decimal rows straddle two limits:
// 9223372036854775808 is too large for the signed type but fits 64 unsigned bits, while
// 18446744073709551616 is 2 to the 64th and does not fit those either. A parser that returns as
// soon as it overflows would call "9223372036854775808x" out of range and fail here. In the last
// row substr(2) drops "0b", so the bad digit 2 stands before all the others.
INSTANTIATE_TEST_SUITE_P(
    Overflowing, IntegerSyntax,
    testing::Values(IntegerCase{"99999999999999999999", 0, rangeErrorReason},
                    IntegerCase{"-99999999999999999999", 0, rangeErrorReason},
                    IntegerCase{"+99_999_999_999_999_999_999", 0, rangeErrorReason},
                    IntegerCase{"99999999999999999999 ", 0, parseErrorReason},
                    IntegerCase{" 99999999999999999999", 0, parseErrorReason},
                    IntegerCase{"99999999999999999999x", 0, parseErrorReason},
                    IntegerCase{"-99999999999999999999x", 0, parseErrorReason},
                    IntegerCase{"_99999999999999999999", 0, parseErrorReason},
                    IntegerCase{"99999999999999999999_", 0, parseErrorReason},
                    IntegerCase{"-_99999999999999999999", 0, parseErrorReason},
                    IntegerCase{"9999999999x9999999999", 0, parseErrorReason},
                    IntegerCase{"9999999999__9999999999", 0, parseErrorReason},
                    IntegerCase{"9223372036854775808x", 0, parseErrorReason},
                    IntegerCase{"-9223372036854775809x", 0, parseErrorReason},
                    IntegerCase{"18446744073709551615x", 0, parseErrorReason},
                    IntegerCase{"18446744073709551616_", 0, parseErrorReason},
                    IntegerCase{"0x10000000000000000g", 0, parseErrorReason},
                    IntegerCase{"-0x10000000000000000", 0, rangeErrorReason},
                    IntegerCase{"0x_1_0000_0000_0000_0000", 0, rangeErrorReason},
                    IntegerCase{"0xg10000000000000000", 0, parseErrorReason},
                    IntegerCase{"0x100000000g00000000", 0, parseErrorReason},
                    IntegerCase{"02000000000000000000000", 0, rangeErrorReason},
                    IntegerCase{"-0o2000000000000000000000", 0, rangeErrorReason},
                    IntegerCase{"020000000000000000000008", 0, parseErrorReason},
                    IntegerCase{"0o2000000000000000000000_", 0, parseErrorReason},
                    IntegerCase{"09000000000000000000000", 0, parseErrorReason},
                    IntegerCase{binary2To64, 0, rangeErrorReason},
                    IntegerCase{"-" + binary2To64, 0, rangeErrorReason},
                    IntegerCase{binary2To64 + "2", 0, parseErrorReason},
                    IntegerCase{"0b2" + binary2To64.substr(2), 0, parseErrorReason}),
    [](const testing::TestParamInfo<IntegerCase>& row) {
        // The index matters here too: the same digits followed by a blank and by an underscore
        // give the same caseName.
        return std::to_string(row.index) + "_" + caseName(row.param.text);
    });

// ---- Boolean syntax ------------------------------------------------------------------------

TEST(BooleanSyntax, AcceptsTheTwelveSpellingsOnly)
{
    // The text is streamed into the failure message, since the loop would otherwise not tell which
    // spelling failed.
    for (const char* text : {"1", "t", "T", "TRUE", "true", "True"}) {
        EXPECT_EQ(parseBoolean(text), true) << text;
    }
    for (const char* text : {"0", "f", "F", "FALSE", "false", "False"}) {
        // The result is an optional, and an empty one is not equal to false. A rejected spelling
        // therefore fails here and cannot pass for a false value.
        EXPECT_EQ(parseBoolean(text), false) << text;
    }
    // Near misses: mixed case, a number that merely equals 1, and blanks on either side, which are
    // not trimmed.
    for (const char* text : {"", "yes", "no", "tRUE", "truE", "2", "01", " true", "true ", "on"}) {
        EXPECT_EQ(parseBoolean(text), std::nullopt) << text;
    }
}

// ---- Quoting for messages ------------------------------------------------------------------

struct QuoteCase {
    // A name separate from the text, because many texts here have no printable character to build
    // one from.
    std::string name;
    // The raw bytes, not necessarily valid UTF-8. A text with a zero byte needs the constructor
    // that takes a length, as in other_controls, or it would end at that byte.
    std::string text;
    // The whole expected result, with the surrounding quotes.
    std::string quoted;
};

// Names the case in test listings, in place of a dump of its bytes.
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

class Quoting : public testing::TestWithParam<QuoteCase> {};

TEST_P(Quoting, Escapes) { EXPECT_EQ(quote(GetParam().text), GetParam().quoted); }

INSTANTIATE_TEST_SUITE_P(
    Texts, Quoting,
    testing::Values(
        QuoteCase{"empty", "", "\"\""}, QuoteCase{"plain", "abc 1", "\"abc 1\""},
        QuoteCase{"quote_and_backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        QuoteCase{"named_controls", "\a\b\f\n\r\t\v", "\"\\a\\b\\f\\n\\r\\t\\v\""},
        QuoteCase{"other_controls", std::string("\x00\x01\x1b\x1f", 4), "\"\\x00\\x01\\x1b\\x1f\""},
        QuoteCase{"delete", "\x7f", "\"\\u007f\""},
        QuoteCase{"latin1_letters", "\xc3\xa4\xc3\xb6", "\"\xc3\xa4\xc3\xb6\""},
        QuoteCase{"c1_control", "\xc2\x85", "\"\\u0085\""},
        QuoteCase{"no_break_space", "\xc2\xa0", "\"\\u00a0\""},
        QuoteCase{"zero_width_space", "\xe2\x80\x8b", "\"\\u200b\""},
        QuoteCase{"line_separator", "\xe2\x80\xa8", "\"\\u2028\""},
        QuoteCase{"euro_sign", "\xe2\x82\xac", "\"\xe2\x82\xac\""},
        QuoteCase{"replacement_char", "\xef\xbf\xbd", "\"\xef\xbf\xbd\""},
        QuoteCase{"byte_order_mark", "\xef\xbb\xbf", "\"\\ufeff\""},
        QuoteCase{"emoji", "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
        QuoteCase{"unassigned_plane1", "\xf0\x9f\xbf\xbf", "\"\\U0001ffff\""},
        QuoteCase{"private_use_plane15", "\xf3\xb0\x80\x80", "\"\\U000f0000\""},
        QuoteCase{"invalid_byte",
                  "a\xff"
                  "b",
                  "\"a\\xffb\""},
        QuoteCase{"lone_continuation", "\x80", "\"\\x80\""},
        QuoteCase{"truncated_sequence", "\xe2\x82", "\"\\xe2\\x82\""},
        QuoteCase{"overlong_slash", "\xc0\xaf", "\"\\xc0\\xaf\""},
        QuoteCase{"overlong_three_bytes", "\xe0\x80\xaf", "\"\\xe0\\x80\\xaf\""},
        QuoteCase{"surrogate", "\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
        QuoteCase{"beyond_unicode", "\xf4\x90\x80\x80", "\"\\xf4\\x90\\x80\\x80\""},
        QuoteCase{"invalid_then_valid", "\xe2\xe2\x82\xac", "\"\\xe2\xe2\x82\xac\""},
        // UTF-8 at every limit: each length at its smallest and largest value
        // and its overlong form just below, the surrogates' edges, the last code
        // point, and the escape width on each side of U+0080 and U+10000.
        QuoteCase{"last_x_escape", "\x1f", "\"\\x1f\""},
        QuoteCase{"space_and_tilde", " ~", "\" ~\""},
        QuoteCase{"last_one_byte", "\x7f", "\"\\u007f\""},
        QuoteCase{"two_bytes_smallest_c1", "\xc2\x80", "\"\\u0080\""},
        QuoteCase{"two_bytes_last_c1", "\xc2\x9f", "\"\\u009f\""},
        QuoteCase{"two_bytes_first_printable", "\xc2\xa1", "\"\xc2\xa1\""},
        QuoteCase{"two_bytes_overlong_c1", "\xc1\xbf", "\"\\xc1\\xbf\""},
        QuoteCase{"two_bytes_overlong_c0", "\xc0\x80", "\"\\xc0\\x80\""},
        QuoteCase{"two_bytes_largest", "\xdf\xbf", "\"\xdf\xbf\""},
        QuoteCase{"three_bytes_smallest", "\xe0\xa0\x80", "\"\xe0\xa0\x80\""},
        QuoteCase{"three_bytes_overlong", "\xe0\x9f\xbf", "\"\\xe0\\x9f\\xbf\""},
        QuoteCase{"before_surrogates", "\xed\x9f\xbf", "\"\\ud7ff\""},
        QuoteCase{"last_surrogate", "\xed\xbf\xbf", "\"\\xed\\xbf\\xbf\""},
        QuoteCase{"after_surrogates", "\xee\x80\x80", "\"\\ue000\""},
        QuoteCase{"three_bytes_largest", "\xef\xbf\xbf", "\"\\uffff\""},
        QuoteCase{"four_bytes_smallest", "\xf0\x90\x80\x80", "\"\xf0\x90\x80\x80\""},
        QuoteCase{"four_bytes_overlong", "\xf0\x8f\xbf\xbf", "\"\\xf0\\x8f\\xbf\\xbf\""},
        QuoteCase{"first_eight_digit_escape", "\xf0\x90\x80\x8c", "\"\\U0001000c\""},
        QuoteCase{"largest_code_point", "\xf4\x8f\xbf\xbf", "\"\\U0010ffff\""},
        QuoteCase{"lead_byte_f5", "\xf5\x80\x80\x80", "\"\\xf5\\x80\\x80\\x80\""},
        QuoteCase{"lone_lead_byte", "\xc2", "\"\\xc2\""},
        QuoteCase{"lead_byte_then_ascii",
                  "\xc2"
                  "A",
                  "\"\\xc2A\""},
        QuoteCase{"four_bytes_truncated", "\xf0\x90\x80", "\"\\xf0\\x90\\x80\""},
        // Bytes that start no sequence, before three that would continue one.
        QuoteCase{"continuation_as_lead", "\x80\x90\x80\x80", "\"\\x80\\x90\\x80\\x80\""},
        QuoteCase{"lead_byte_f8", "\xf8\x90\x80\x80", "\"\\xf8\\x90\\x80\\x80\""},
        QuoteCase{"lead_byte_c1_long", "\xc1\x90\x80\x80", "\"\\xc1\\x90\\x80\\x80\""}),
    [](const testing::TestParamInfo<QuoteCase>& row) { return row.param.name; });

// Within ASCII the space counts as printable, unlike the other spaces tested below, and U+007F
// does not.
TEST(Printable, AsciiIsPrintableFromSpaceToTilde)
{
    for (char32_t cp = 0; cp < 0x80; ++cp) {
        // The cast prints the code point as a decimal number; streaming a char32_t directly is not
        // allowed since C++20.
        EXPECT_EQ(isPrintable(cp), cp >= 0x20 && cp <= 0x7E) << static_cast<unsigned>(cp);
    }
}

TEST(Printable, FollowsUnicodeCategories)
{
    // Letters, a combining mark, a digit, symbols and ideographs, from the first planes up to
    // plane 3.
    for (const char32_t cp :
         {U'\u00e4', U'\u00c5', U'\u0301', U'\u0661', U'\u20ac', U'\u3042', U'\U0001F600',
          U'\U00020000', U'\uFFFD',
          // added in Unicode 15.0 to 17.0
          U'\U0001FAE8', U'\u0897', U'\U0001CC00', U'\U00011F00', U'\U00031350', U'\U0002EBF0'}) {
        EXPECT_TRUE(isPrintable(cp)) << static_cast<unsigned>(cp);
    }
    // Controls, spaces other than U+0020, format characters such as the soft hyphen U+00AD,
    // private use, noncharacters and unassigned code points.
    for (const char32_t cp : {U'\u0085', U'\u00a0', U'\u00ad', U'\u2000', U'\u200b', U'\u2028',
                              U'\u3000', U'\uFEFF', U'\uE000', U'\U0001FFFF', U'\U0010FFFF',
                              // still unassigned in Unicode 17.0
                              U'\u0378', U'\U0001FFFE'}) {
        EXPECT_FALSE(isPrintable(cp)) << static_cast<unsigned>(cp);
    }
    // One past U+10FFFF, the last code point: a value outside Unicode must be answered too, with
    // false.
    EXPECT_FALSE(isPrintable(0x110000));
}

// ---- Usage text ----------------------------------------------------------------------------

// The one stored copy of the usage text, which the end-to-end cases append
// to their diagnostics too.
TEST(Usage, IsTheStoredText)
{
    // The macro has to expand to a string literal, because the failure message below joins it to
    // its neighbours. Binary mode keeps line ends untranslated, so the comparison is byte for
    // byte.
    std::ifstream file(DAYLIST_USAGE_FILE, std::ios::binary);
    // Without this stop, a file that cannot be opened would read as an empty text and look like a
    // wrong usage text.
    ASSERT_TRUE(file) << DAYLIST_USAGE_FILE;
    // The braces matter: with parentheses this line would declare a function instead of a string.
    const std::string stored{std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>()};
    // The program name appears in the first line of the text, so the name passed here must be the
    // one in the stored copy.
    EXPECT_EQ(usageText("daylist"), stored)
        << "the usage text's expected copy is " DAYLIST_USAGE_FILE ": edit it to match";
}

// The rules for tables other than the program's: a tab after a start of at
// most four bytes, no default shown where it is the kind's zero value.
TEST(Usage, FollowsItsRulesForAnyTable)
{
    // The rows are deliberately out of order, since usageText lists options sorted by name. The
    // names v, b and ab probe the width rule: "  -b" is four bytes and gets a tab, "  -ab" is five
    // and puts the help on its own line. The defaults "0" and "false" occur both as text and as
    // the kind they are zero for, so that the two can be told apart.
    constexpr OptionSpec table[] = {
        {.name = "zeta", .kind = OptionKind::text, .defaultText = "", .help = "empty text"},
        {.name = "v", .kind = OptionKind::boolean, .defaultText = "false", .help = "false"},
        {.name = "ab", .kind = OptionKind::boolean, .defaultText = "false", .help = "five bytes"},
        {.name = "x", .kind = OptionKind::integer, .defaultText = "0", .help = "zero"},
        {.name = "b", .kind = OptionKind::boolean, .defaultText = "true", .help = "true"},
        {.name = "t", .kind = OptionKind::text, .defaultText = "0", .help = "text zero"},
        {.name = "s", .kind = OptionKind::text, .defaultText = "false", .help = "text false"},
        {.name = "q", .kind = OptionKind::text, .defaultText = "a\"b", .help = "quoted"},
        {.name = "w", .kind = OptionKind::integer, .defaultText = "7", .help = "seven"},
    };
    // Integers and texts carry a type word and booleans none, which alone makes "  -x int" too
    // long for the short form. A text default is quoted and escaped, while an integer or boolean
    // default stands bare. The text options t and s do show "0" and "false", because the zero
    // value of a text is the empty string.
    EXPECT_EQ(usageText("p", table), "Usage of p:\n"
                                     "  -ab\n    \tfive bytes\n"
                                     "  -b\ttrue (default true)\n"
                                     "  -q string\n    \tquoted (default \"a\\\"b\")\n"
                                     "  -s string\n    \ttext false (default \"false\")\n"
                                     "  -t string\n    \ttext zero (default \"0\")\n"
                                     "  -v\tfalse\n"
                                     "  -w int\n    \tseven (default 7)\n"
                                     "  -x int\n    \tzero\n"
                                     "  -zeta string\n    \tempty text\n");
}

TEST(Usage, NamesTheProgramAsInvoked)
{
    // The path is kept whole and not cut down to its last part. The expected line is 26 bytes
    // long: 9 for "Usage of ", 15 for the path, then the colon and the line end.
    EXPECT_EQ(usageText("./build/daylist").view().substr(0, 26), "Usage of ./build/daylist:\n");
}

// The defaults are stated twice, as texts in optionTable for the usage text and as the initial
// values of Options for the scan. This test fails when one is changed without the other.
TEST(OptionTable, DefaultTextsMatchTheRecordsDefaults)
{
    const Options defaults;
    for (const OptionSpec& spec : optionTable) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely on the chain of operator+.
        std::string arg = "-";
        // The value is joined with an equals sign because that form works for all kinds; a boolean
        // would not take it as a separate argument.
        arg += spec.name;
        arg += '=';
        arg += spec.defaultText;
        // The first three arguments move all the options away from their defaults, and the last
        // one must bring its own back. For n the scan sees -n=1 and then -n=30, and the later
        // wins. Without the first three, an argument that had no effect would go unnoticed. Args
        // keeps the bare pointer from c_str(), so arg must stay alive and unchanged during the
        // scan.
        ScanResult result =
            scanOptions(Args{"-n=1", "-lang=x", "-week-headings=false", arg.c_str()});
        ASSERT_EQ(result.outcome, ScanOutcome::options) << arg;
        // The table entry carries pointers to members of Options. Using a null one is undefined,
        // hence the test before each comparison.
        if (spec.integerField != nullptr) {
            EXPECT_EQ(result.options.*spec.integerField, defaults.*spec.integerField);
        }
        if (spec.textField != nullptr) {
            EXPECT_EQ(result.options.*spec.textField, defaults.*spec.textField);
        }
        if (spec.booleanField != nullptr) {
            EXPECT_EQ(result.options.*spec.booleanField, defaults.*spec.booleanField);
        }
    }
}

// ---- The exits of parseOptions ---------------------------------------------------------------

const std::string usageOfProg(usageText("prog").view());

// EXPECT_EXIT runs the call in a child process, as parseOptions ends the process here. GoogleTest
// runs suites whose names end in DeathTest before the others.
TEST(ParseOptionsDeathTest, HelpWritesUsageAndExitsZero)
{
    // The array has no null pointer at its end, unlike the argv of main, so parseOptions must go
    // by the count.
    const char* argv[] = {"prog", "--help"};
    // The matcher sees the child's standard error and compares it whole: the usage text goes there
    // even when it was asked for, with nothing before or after it.
    EXPECT_EXIT(parseOptions(2, argv), testing::ExitedWithCode(0), testing::Eq(usageOfProg));
}

TEST(ParseOptionsDeathTest, ErrorWritesMessageThenUsageAndExitsTwo)
{
    const char* argv[] = {"prog", "-n", "3", "-x"};
    // The well-formed -n 3 before the error does not help: nothing is returned, and the message
    // comes first, then a line end and the usage text.
    EXPECT_EXIT(parseOptions(4, argv), testing::ExitedWithCode(2),
                testing::Eq("flag provided but not defined: -x\n" + usageOfProg));
}

TEST(ParseOptions, ReturnsTheOptionsOnSuccess)
{
    // The count passed below includes the program name, which must be skipped and not scanned;
    // taken as an argument, "prog" would end the scan and leave the defaults.
    const char* argv[] = {"prog", "-n", "3", "-lang", "fi"};
    const Options options = parseOptions(5, argv);
    EXPECT_EQ(options.n, 3);
    EXPECT_EQ(options.lang, "fi");
}

TEST(ParseOptions, WithoutAnyArgumentGivesTheDefaults)
{
    // A program can be started with an empty argument list, and then there is not even a name.
    // parseOptions must cope with a count of 0 and a null argv[0] and return the defaults.
    const char* argv[] = {nullptr};
    const Options options = parseOptions(0, argv);
    EXPECT_EQ(options.n, 30);
    EXPECT_EQ(options.lang, "en");
    EXPECT_TRUE(options.weekHeadings);
}

}  // namespace
