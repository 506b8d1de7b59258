#include "lib/util/MessageHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::lib::util {

namespace {

// Segments of one placeholder: index, format type, format style.
enum Segment { INDEX = 0, TYPE = 1, STYLE = 2 };

// A decimal int with an optional sign, as the argument index is read; nothing on failure.
std::optional<long long> parseIndex(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return value;
}

std::string trimmedLower(const std::string& text) {
    auto first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) {
        return {};
    }
    auto last = text.find_last_not_of(" \t\n\r\f\v");
    std::string result = text.substr(first, last - first + 1);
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
    if (*index < 0) {
        throw IllegalArgumentError("negative argument number: " + std::to_string(*index));
    }
    std::string type = trimmedLower(segments[TYPE]);
    if (type.empty()) {
        return *index;
    }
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
    int braceDepth = 0;
    // Multi-byte UTF-8 sequences hold no ASCII bytes, so a byte-wise scan is safe.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char ch = pattern[i];
        if (!inPlaceholder) {
            if (ch == '\'') {
                if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                    out += '\'';
                    ++i;
                } else {
                    inQuote = !inQuote;
                }
            } else if (ch == '{' && !inQuote) {
                inPlaceholder = true;
                part = INDEX;
                segments = {};
            } else {
                out += ch;
            }
            continue;
        }
        if (inQuote) {
            segments[part] += ch;
            if (ch == '\'') {
                inQuote = false;
            }
            continue;
        }
        switch (ch) {
            case ',':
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
    if (inPlaceholder) {
        throw IllegalArgumentError("Unmatched braces in the pattern.");
    }
    return out;
}

}  // namespace dunmerrow::lib::util
