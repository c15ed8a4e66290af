// SPDX-License-Identifier: MIT
#include "options.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <utility>

#include "output.h"
#include "printable_ranges.h"

namespace {

constexpr char lower(char c) { return static_cast<char>(c | 0x20); }

// The bytes of text from position at on, and its first count bytes. The
// callers stay within the text, so these leave out the range check of
// std::string_view::substr, whose failure needs the C++ runtime.
constexpr std::string_view from(std::string_view text, std::size_t at)
{
    return {text.data() + at, text.size() - at};
}
constexpr std::string_view first(std::string_view text, std::size_t count)
{
    return {text.data(), count};
}

// Digit value of c in base 16 or any smaller base, or 16 when c is no such digit.
constexpr unsigned digitValue(char c)
{
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (lower(c) >= 'a' && lower(c) <= 'f') return static_cast<unsigned>(lower(c) - 'a' + 10);
    return 16;
}

// The digits of a magnitude and their base, once the prefix is taken off.
struct Numeral {
    unsigned base = 10;
    std::string_view digits;
    bool prefixed = false;  // a prefix (a leading 0 among them) stands before the digits
};

Numeral splitBasePrefix(std::string_view text)
{
    if (text.size() < 2 || text[0] != '0') return {10, text, false};
    if (text.size() >= 3) {
        switch (lower(text[1])) {
        case 'x': return {16, from(text, 2), true};
        case 'o': return {8, from(text, 2), true};
        case 'b': return {2, from(text, 2), true};
        default: break;
        }
    }
    return {8, from(text, 1), true};  // the leading 0 is a digit itself: none need follow
}

// Digits of the base with single underscores between them, or between the
// prefix and the first digit. A lone leading 0 is well formed: it is zero.
bool wellFormed(const Numeral& numeral)
{
    bool afterDigit = numeral.prefixed;
    for (const char c : numeral.digits) {
        if (c == '_') {
            if (!afterDigit) return false;
            afterDigit = false;
        } else if (digitValue(c) < numeral.base) {
            afterDigit = true;
        } else {
            return false;
        }
    }
    return afterDigit;
}

struct UnsignedParse {
    std::uint64_t value = 0;
    std::string_view error;
};

// The magnitude after the sign. The whole text is checked before its value is
// taken, so that a malformed text is a parse error however long it is.
UnsignedParse parseMagnitude(std::string_view text)
{
    const Numeral numeral = splitBasePrefix(text);
    if (!wellFormed(numeral)) return {0, parseErrorReason};
    constexpr std::uint64_t maxValue = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char c : numeral.digits) {
        if (c == '_') continue;
        const unsigned d = digitValue(c);
        if (value > (maxValue - d) / numeral.base) return {maxValue, rangeErrorReason};
        value = value * numeral.base + d;
    }
    return {value, {}};
}

// One UTF-8 sequence at the start of text: its code point and length, or
// length 0 when the first byte does not start a valid, shortest-form sequence.
struct DecodedRune {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

DecodedRune decodeRune(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](std::size_t i) {
        return i < text.size() && (byte(i) & 0xC0U) == 0x80U;
    };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) return {b0, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, cp = b0 & 0x1FU, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, cp = b0 & 0x0FU, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, cp = b0 & 0x07U, minimum = 0x10000;
    } else {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!continuation(i)) return {};
        cp = (cp << 6) | (byte(i) & 0x3FU);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, length};
}

void appendHex(Text& out, std::uint32_t value, int digits)
{
    constexpr std::string_view hexDigits = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += hexDigits[(value >> static_cast<unsigned>(shift)) & 0xFU];
    }
}

void appendEscapedRune(Text& out, char32_t cp, std::string_view encoded)
{
    if (cp == '"' || cp == '\\') {
        out += '\\';
        out += static_cast<char>(cp);
        return;
    }
    if (isPrintable(cp)) {
        out += encoded;
        return;
    }
    switch (cp) {
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\v': out += "\\v"; return;
    default: break;
    }
    if (cp < 0x20) {
        out += "\\x";
        appendHex(out, cp, 2);
    } else if (cp < 0x10000) {
        out += "\\u";
        appendHex(out, cp, 4);
    } else {
        out += "\\U";
        appendHex(out, cp, 8);
    }
}

const OptionSpec* findOption(std::string_view name)
{
    for (const OptionSpec& spec : optionTable) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

Text concat(std::initializer_list<std::string_view> parts)
{
    Text out;
    for (const std::string_view part : parts) out += part;
    return out;
}

ScanResult scanError(Text message) { return {ScanOutcome::error, {}, std::move(message)}; }

// Stores value in the option's field, or returns the diagnostic.
std::optional<Text> storeValue(const OptionSpec& spec, std::string_view value, Options& options)
{
    switch (spec.kind) {
    case OptionKind::boolean: {
        const std::optional<bool> parsed = parseBoolean(value);
        if (!parsed) {
            return concat({"invalid boolean value ", quote(value), " for -", spec.name, ": ",
                           parseErrorReason});
        }
        options.*spec.booleanField = *parsed;
        return std::nullopt;
    }
    case OptionKind::integer: {
        const IntegerParse parsed = parseInteger(value);
        if (!parsed.error.empty()) {
            return concat(
                {"invalid value ", quote(value), " for flag -", spec.name, ": ", parsed.error});
        }
        options.*spec.integerField = parsed.value;
        return std::nullopt;
    }
    case OptionKind::text: options.*spec.textField = value; return std::nullopt;
    }
    return std::nullopt;
}

// One option's lines of the usage text.
void appendUsageEntry(Text& out, const OptionSpec& spec)
{
    std::string_view kindWord;
    if (spec.kind == OptionKind::integer) kindWord = " int";
    if (spec.kind == OptionKind::text) kindWord = " string";
    // A tab after a start of at most four bytes, else the help on a line of its own.
    const bool shortStart = 3 + spec.name.size() + kindWord.size() <= 4;
    out += "  -";
    out += spec.name;
    out += kindWord;
    out += shortStart ? "\t" : "\n    \t";
    out += spec.help;
    const bool zeroDefault = (spec.kind == OptionKind::integer && spec.defaultText == "0") ||
                             (spec.kind == OptionKind::text && spec.defaultText.empty()) ||
                             (spec.kind == OptionKind::boolean && spec.defaultText == "false");
    if (!zeroDefault) {
        out += " (default ";
        out += spec.kind == OptionKind::text ? quote(spec.defaultText) : Text(spec.defaultText);
        out += ")";
    }
    out += '\n';
}

}  // namespace

bool isPrintable(char32_t codePoint)
{
    const auto* start = std::begin(printableRanges);
    const auto* range =
        std::upper_bound(start, std::end(printableRanges), codePoint,
                         [](char32_t c, const CodePointRange& r) { return c < r.first; });
    return range != start && codePoint <= (range - 1)->last;
}

IntegerParse parseInteger(std::string_view text)
{
    bool negative = false;
    std::string_view magnitude = text;
    if (!magnitude.empty() && (magnitude[0] == '+' || magnitude[0] == '-')) {
        negative = magnitude[0] == '-';
        magnitude.remove_prefix(1);
    }
    const UnsignedParse parsed = parseMagnitude(magnitude);
    if (parsed.error == parseErrorReason) return {0, parseErrorReason};
    constexpr std::uint64_t limit = std::uint64_t{1} << 63U;  // magnitude of INT64_MIN
    if (!parsed.error.empty() || (!negative && parsed.value >= limit) ||
        (negative && parsed.value > limit)) {
        return {0, rangeErrorReason};
    }
    if (negative) {
        // Two's complement negation in unsigned arithmetic, so INT64_MIN needs no overflow.
        return {static_cast<std::int64_t>(~parsed.value + 1), {}};
    }
    return {static_cast<std::int64_t>(parsed.value), {}};
}

std::optional<bool> parseBoolean(std::string_view text)
{
    constexpr std::string_view trueSpellings[] = {"1", "t", "T", "TRUE", "true", "True"};
    constexpr std::string_view falseSpellings[] = {"0", "f", "F", "FALSE", "false", "False"};
    if (std::find(std::begin(trueSpellings), std::end(trueSpellings), text) !=
        std::end(trueSpellings)) {
        return true;
    }
    if (std::find(std::begin(falseSpellings), std::end(falseSpellings), text) !=
        std::end(falseSpellings)) {
        return false;
    }
    return std::nullopt;
}

Text quote(std::string_view text)
{
    Text out("\"");
    while (!text.empty()) {
        const DecodedRune rune = decodeRune(text);
        if (rune.length == 0) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(text[0]), 2);
            text.remove_prefix(1);
            continue;
        }
        appendEscapedRune(out, rune.codePoint, first(text, rune.length));
        text.remove_prefix(rune.length);
    }
    out += '"';
    return out;
}

ScanResult scanOptions(std::span<const char* const> args)
{
    ScanResult result{};
    std::size_t next = 0;
    while (next < args.size()) {
        const std::string_view arg = args[next];
        if (arg.size() < 2 || arg[0] != '-') break;
        std::string_view name = from(arg, 1);
        if (name[0] == '-') {
            if (name.size() == 1) break;  // "--" ends the options; the rest is not read
            name.remove_prefix(1);
        }
        if (name.empty() || name[0] == '-' || name[0] == '=') {
            return scanError(concat({"bad flag syntax: ", arg}));
        }
        ++next;
        std::optional<std::string_view> value;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = from(name, equals + 1);
            name = first(name, equals);
        }
        const OptionSpec* spec = findOption(name);
        if (spec == nullptr) {
            if (name == "h" || name == "help") return {ScanOutcome::help, {}, {}};
            return scanError(concat({"flag provided but not defined: -", name}));
        }
        if (spec->kind == OptionKind::boolean) {
            if (!value) value = "true";
        } else if (!value) {
            if (next == args.size()) return scanError(concat({"flag needs an argument: -", name}));
            value = args[next++];
        }
        if (std::optional<Text> error = storeValue(*spec, *value, result.options)) {
            return scanError(std::move(*error));
        }
    }
    return result;
}

Text usageText(std::string_view programName, std::span<const OptionSpec> options)
{
    Text out = concat({"Usage of ", programName, ":\n"});
    // In order of name: the entries' places in the table, sorted.
    auto* order = static_cast<std::size_t*>(std::calloc(options.size() + 1, sizeof(std::size_t)));
    if (order == nullptr) exitOutOfMemory();
    for (std::size_t i = 0; i < options.size(); ++i) order[i] = i;
    std::sort(order, order + options.size(),
              [&](std::size_t a, std::size_t b) { return options[a].name < options[b].name; });
    for (std::size_t i = 0; i < options.size(); ++i) appendUsageEntry(out, options[order[i]]);
    std::free(order);
    return out;
}

void printUsage(std::string_view programName) { writeToStandardError(usageText(programName)); }

Options parseOptions(int argc, const char* const* argv)
{
    // Without element 0 there is no name as invoked; the usage text uses the program's own.
    const std::string_view programName = argc > 0 && argv[0] != nullptr ? argv[0] : "daylist";
    std::span<const char* const> args;
    if (argc > 1) args = {argv + 1, static_cast<std::size_t>(argc - 1)};
    ScanResult result = scanOptions(args);
    switch (result.outcome) {
    case ScanOutcome::options: return result.options;
    case ScanOutcome::help: printUsage(programName); std::exit(0);
    case ScanOutcome::error:
        result.message += '\n';
        result.message += usageText(programName);
        writeToStandardError(result.message);
        std::exit(2);
    }
    std::exit(2);
}
