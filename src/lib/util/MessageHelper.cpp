/*
 * Expands message patterns. formatMessage scans the pattern byte by byte, copying literal text and
 * apostrophe-quoted stretches to the output, and gathers each braced placeholder into index, type
 * and style segments. When a placeholder closes, placeholderIndex checks the segments and parses
 * the index with parseIndex, which reads digits of any script through nextCodePoint and
 * decimalDigit. The placeholder is then replaced by its argument, by "null" for a missing one, or
 * by a normalized "{n}" when the index is past the arguments; any format type makes the call
 * throw.
 */
#include "lib/util/MessageHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <limits>

#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::lib::util {

namespace {

// Segments of one placeholder: index, format type, format style.
enum Segment { INDEX = 0, TYPE = 1, STYLE = 2 };

// The zero of every run of ten Unicode decimal digits (general category Nd), ascending.
constexpr char32_t DIGIT_ZEROS[] = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,
    0xC66,   0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8,
    0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0};

// The value of a Unicode decimal digit, or -1.
int decimalDigit(char32_t cp) {
    // DIGIT_ZEROS must stay sorted: upper_bound gives the first zero above cp, so the entry before
    // it is the nearest zero at or below. For U+0663 that is 0x660, offset 3, digit 3; for U+06FA
    // the nearest zero is 0x6F0 and offset 10 rejects it.
    const auto* after = std::upper_bound(std::begin(DIGIT_ZEROS), std::end(DIGIT_ZEROS), cp);
    // Code points below '0' have no zero at or below them.
    if (after == std::begin(DIGIT_ZEROS)) {
        return -1;
    }
    char32_t offset = cp - *(after - 1);
    return offset < 10 ? static_cast<int>(offset) : -1;
}

// The next code point of UTF-8 text, advancing i; nothing for a malformed sequence.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& i) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length; a continuation byte, or a lead of 0xF8 and above,
    // gives 0 and fails.
    std::size_t length = lead < 0x80             ? 1
                         : (lead & 0xE0) == 0xC0 ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                         : (lead & 0xF8) == 0xF0 ? 4
                                                 : 0;
    if (length == 0 || i + length > text.size()) {
        return std::nullopt;
    }
    // The lead keeps 7 - length payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // i moves only on success; parseIndex stops at the first failure, so it never loops on a bad
    // byte.
    i += length;
    return cp;
}

// A decimal int with an optional ASCII sign, its digits from any script, as the argument index
// is read; nothing on failure.
std::optional<long long> parseIndex(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    // Only one ASCII sign is taken; a sign alone or an empty text fails at the next check.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    long long value = 0;
    // Blanks are not digits, so an index written as "{ 0}" fails here.
    while (i < text.size()) {
        auto cp = nextCodePoint(text, i);
        int digit = cp ? decimalDigit(*cp) : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 10 + digit;
        // The bound admits INT_MAX + 1 so that "-2147483648" still reads, and it keeps the
        // accumulator from overflowing on long digit runs.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // A positive INT_MAX + 1 is rejected here, once the sign is known.
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return value;
}

// Lower case of the text without the control characters and blanks (up to U+0020) at its ends.
std::string trimmedLower(const std::string& text) {
    // Bytes up to 0x20 count as trimmed, so tabs and line ends go too; bytes of multi-byte UTF-8
    // are above 0x7F and stay.
    auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    auto first = std::find_if_not(text.begin(), text.end(), isTrimmed);
    // The reverse search stops at first, so an all-blank text gives first == last and an empty
    // result.
    auto last =
        std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isTrimmed).base();
    std::string result(first, last);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The argument index of a finished placeholder; format types are not supported.
long long placeholderIndex(const std::array<std::string, 3>& segments) {
    auto index = parseIndex(segments[INDEX]);
    if (!index) {
        throw IllegalArgumentError("can't parse argument number: " + segments[INDEX]);
    }
    // Negative numbers do parse, so they are rejected separately with their own message.
    if (*index < 0) {
        throw IllegalArgumentError("negative argument number: " + std::to_string(*index));
    }
    std::string type = trimmedLower(segments[TYPE]);
    // With no type the style segment is ignored, so "{0,,x}" still yields 0.
    if (type.empty()) {
        return *index;
    }
    // Any non-empty type throws; only the message differs between the known names and the others.
    if (type == "number" || type == "date" || type == "time" || type == "choice") {
        throw IllegalArgumentError("unsupported format type: " + type);
    }
    throw IllegalArgumentError("unknown format type: " + segments[TYPE]);
}

}  // namespace

std::string MessageHelper::formatMessage(std::string_view pattern,
                                         const std::vector<std::optional<std::string>>& arguments) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::array<std::string, 3> segments;
    bool inPlaceholder = false;
    int part = INDEX;
    bool inQuote = false;
    // braceDepth counts braces nested inside a placeholder; a placeholder only closes at depth 0,
    // so the depth is 0 again whenever a new one starts.
    int braceDepth = 0;
    // Multi-byte UTF-8 sequences hold no ASCII bytes, so a byte-wise scan is safe.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char ch = pattern[i];
        if (!inPlaceholder) {
            if (ch == '\'') {
                // A doubled apostrophe is one literal apostrophe, inside or outside a quote, and
                // does not toggle quoting: "it''s" gives "it's".
                if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                    out += '\'';
                    ++i;
                } else {
                    // A single apostrophe is dropped from the output and only switches quoting; a
                    // quote left open at the end of the pattern is not an error.
                    inQuote = !inQuote;
                }
            } else if (ch == '{' && !inQuote) {
                // Example: with arguments {"x"}, "'{0}' is {0}" gives "{0} is x": the quoted
                // braces are copied and only the second placeholder is replaced.
                inPlaceholder = true;
                part = INDEX;
                segments = {};
            } else {
                out += ch;
            }
            continue;
        }
        // Inside a placeholder a quoted stretch, apostrophes included, is kept verbatim in the
        // current segment, so commas and braces in it neither split nor close anything.
        if (inQuote) {
            segments[part] += ch;
            if (ch == '\'') {
                inQuote = false;
            }
            continue;
        }
        switch (ch) {
            case ',':
                // Commas move from index to type to style; any later comma is part of the style
                // text.
                if (part < STYLE) {
                    ++part;
                } else {
                    segments[part] += ch;
                }
                break;
            case '{':
                ++braceDepth;
                segments[part] += ch;
                break;
            case '}':
                if (braceDepth == 0) {
                    inPlaceholder = false;
                    long long index = placeholderIndex(segments);
                    // Past the arguments the placeholder is rewritten from the parsed number, so
                    // "{+05}" with two arguments gives "{5}".
                    if (index >= static_cast<long long>(arguments.size())) {
                        out += '{' + std::to_string(index) + '}';
                    } else {
                        const auto& argument = arguments[static_cast<std::size_t>(index)];
                        out += argument ? *argument : std::string("null");
                    }
                } else {
                    --braceDepth;
                    segments[part] += ch;
                }
                break;
            case ' ':
                // Leading blanks of the format type are skipped.
                if (part != TYPE || !segments[TYPE].empty()) {
                    segments[part] += ch;
                }
                break;
            case '\'':
                inQuote = true;
                segments[part] += ch;
                break;
            default:
                segments[part] += ch;
                break;
        }
    }
    // An unclosed placeholder, or a quote still open inside one, ends here; the output built so
    // far is discarded with the throw.
    if (inPlaceholder) {
        throw IllegalArgumentError("Unmatched braces in the pattern.");
    }
    return out;
}

}  // namespace dunmerrow::lib::util
