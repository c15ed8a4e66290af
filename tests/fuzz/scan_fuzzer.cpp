// SPDX-License-Identifier: MIT
// Coverage-guided fuzzing of the argument scan and the value parsers. The
// input is an argument vector, its arguments separated by NUL bytes. Besides
// crashes and sanitizer reports, a broken property aborts the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options.h"

namespace {

// A broken property has to end in abort, which the fuzzer records as a crash together with the
// input. Callers rely on it not returning when holds is false, as checkQuoting does when it
// dereferences its optional.
void require(bool holds, const char* property, std::string_view subject)
{
    if (holds) return;
    // The subject in hexadecimal, since it is arbitrary bytes.
    (void)std::fprintf(stderr, "property broken: %s\nsubject (%zu bytes): ", property,
                       subject.size());
    // Without the cast a negative char would be widened with its sign, and the byte 0xFF would
    // print as ffffffff.
    for (const char c : subject) (void)std::fprintf(stderr, "%02x", static_cast<unsigned char>(c));
    (void)std::fputc('\n', stderr);
    std::abort();
}

// Upper-case digits give -1 like any other character, so unquote checks the letter case of the
// escapes as well.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;  // quoting writes lower-case digits only
}

// Expects a value of at most 0x10FFFF, which unquote checks first. U+00AD, for example, takes the
// two-byte branch: 0xC0 | 2 and 0x80 | 0x2D give C2 AD.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at the start of text, or 0.
std::size_t utf8Length(std::string_view text, char32_t& cp)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The lead byte fixes the length. C0 and C1 could start only overlong forms, and F5 and above
    // would pass 0x10FFFF, so they count as invalid. The text must not be empty, since its first
    // byte is read here.
    std::size_t length = b(0) < 0x80                    ? 1
                         : b(0) >= 0xC2 && b(0) <= 0xDF ? 2
                         : b(0) >= 0xE0 && b(0) <= 0xEF ? 3
                         : b(0) >= 0xF0 && b(0) <= 0xF4 ? 4
                                                        : 0;
    // Has to precede the loop, which reads length bytes without looking at the size again.
    if (length == 0 || length > text.size()) return 0;
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    cp = length == 1 ? b(0) : b(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs so many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// Reads a quoted value at the start of text, checking that nothing in it
// stands raw that quoting must escape. Returns the value and sets used to
// the bytes read, or nullopt when it is not well formed.
std::optional<std::string> unquote(std::string_view text, std::size_t& used)
{
    if (text.empty() || text[0] != '"') return std::nullopt;
    std::string value;
    std::size_t i = 1;
    // At the top of each round i stands at the start of a raw character, an escape or the closing
    // quote.
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            // Reading ends at the first unescaped quote, and what follows is left to the caller,
            // who finds it through used.
            used = i + 1;
            return value;
        }
        if (c != '\\') {
            char32_t cp = 0;
            const std::size_t length = utf8Length(text.substr(i), cp);
            // The length is tested first because cp has no meaning when the sequence is invalid.
            if (length == 0 || cp < 0x20 || cp == 0x7F || !isPrintable(cp)) return std::nullopt;
            value += text.substr(i, length);
            i += length;
            continue;
        }
        if (i + 1 >= text.size()) return std::nullopt;
        const char kind = text[i + 1];
        const std::string_view simple = "abfnrtv\\\"";
        // Matches the string above position by position: n is at index 3 in one and the line feed
        // at index 3 in the other. Both must change together.
        const std::string_view meaning = "\a\b\f\n\r\t\v\\\"";
        if (const std::size_t at = simple.find(kind); at != std::string_view::npos) {
            value += meaning[at];
            i += 2;
            continue;
        }
        const std::size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
        if (digits == 0 || i + 2 + digits > text.size()) return std::nullopt;
        std::uint32_t number = 0;
        for (std::size_t d = 0; d < digits; ++d) {
            const int h = hexValue(text[i + 2 + d]);
            if (h < 0) return std::nullopt;
            // At most eight digits are read, so the number fits 32 bits.
            number = number * 16 + static_cast<std::uint32_t>(h);
        }
        if (kind == 'x') {
            value += static_cast<char>(number);  // a raw byte: a control or invalid UTF-8
        } else {
            // A printable code point must stand raw, so an escape for one is an error even though
            // it would decode to the right value.
            if (number > 0x10FFFF || isPrintable(number)) return std::nullopt;
            appendUtf8(value, number);
        }
        i += 2 + digits;
    }
    // The text ran out before a closing quote.
    return std::nullopt;
}

void checkQuoting(std::string_view value)
{
    // Copied into a string because the result of quote is a temporary, and a view of it would
    // dangle after this statement.
    const std::string quoted(quote(value).view());
    std::size_t used = 0;
    const std::optional<std::string> back = unquote(quoted, used);
    // Comparing used with the size also rules out bytes after the closing quote.
    require(back.has_value() && used == quoted.size(), "quoting is well formed", value);
    require(*back == value, "quoting round-trips", value);
}

void checkInteger(std::string_view text)
{
    const IntegerParse parsed = parseInteger(text);
    require(parsed.error.empty() || parsed.error == parseErrorReason ||
                parsed.error == rangeErrorReason,
            "integer errors have a known reason", text);
    if (!parsed.error.empty()) return;
    // Whatever base the text used, its value is written in decimal and read again: 0x1F becomes
    // 31. Decimal output has no leading zero, so it is not taken for octal.
    const IntegerParse again = parseInteger(std::to_string(parsed.value));
    require(again.error.empty() && again.value == parsed.value,
            "an accepted integer in decimal parses to itself", text);
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// A value named in a message is quoted, with nothing raw that quoting escapes.
void checkMessage(std::string_view message)
{
    require(!message.empty(), "an error has a message", message);
    for (const std::string_view prefix : {"invalid value ", "invalid boolean value "}) {
        if (!startsWith(message, prefix)) continue;
        std::size_t used = 0;
        const std::optional<std::string> value = unquote(message.substr(prefix.size()), used);
        require(value.has_value(), "the value in a message is well quoted", message);
        // used counts from the opening quote, so the prefix length is added to reach the text
        // after the closing one.
        const std::string_view rest = message.substr(prefix.size() + used);
        require(startsWith(rest, " for -") || startsWith(rest, " for flag -"),
                "the quoted value is followed by the option", message);
        return;
    }
    require(startsWith(message, "bad flag syntax: ") ||
                startsWith(message, "flag provided but not defined: -") ||
                startsWith(message, "flag needs an argument: -"),
            "every message is one of the known ones", message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Each argument in its own allocation, so a read past one is caught.
    std::vector<std::string> owned;
    std::size_t start = 0;
    // The comparison includes the end, so empty input gives one empty argument and a trailing NUL
    // gives an empty last one.
    while (start <= input.size()) {
        // find returns npos when no separator is left, and the minimum turns that into the end of
        // the input.
        const std::size_t end = std::min(input.find('\0', start), input.size());
        owned.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    // The pointers are taken after the last string is added, since growth of the vector moves the
    // strings and would leave them dangling.
    std::vector<const char*> argv;
    argv.reserve(owned.size());
    for (const std::string& arg : owned) argv.push_back(arg.c_str());
    const std::vector<std::string_view> args(owned.begin(), owned.end());

    // A text option in the result is a view into owned, which lives until the function returns.
    const ScanResult result = scanOptions(argv);
    switch (result.outcome) {
    case ScanOutcome::options:
        require(result.message.view().empty(), "accepted options carry no message", input);
        require(parseInteger(std::to_string(result.options.n)).value == result.options.n,
                "the count in decimal parses to itself", input);
        break;
    case ScanOutcome::help:
        require(result.message.view().empty(), "a help request carries no message", input);
        break;
    case ScanOutcome::error: checkMessage(result.message); break;
    default: require(false, "the outcome is options, help or error", input);
    }

    // The parsers also get each argument directly, so they are exercised even where the scan
    // stopped early or took the argument for something else.
    for (const std::string_view arg : args) {
        checkInteger(arg);
        checkQuoting(arg);
        const std::optional<bool> boolean = parseBoolean(arg);
        // The longest spelling, false, has five letters, so anything longer must be refused.
        require(!boolean || arg.size() <= 5, "only the twelve spellings are booleans", arg);
    }
    return 0;
}
