#include "lib/util/Properties.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <istream>
#include <iterator>
#include <ostream>
#include <vector>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IoError.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::util {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// Only space, tab and form feed separate keys from values and are skipped at line starts; line
// ends are handled by LineReader.
bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\f';
}

// Encodes one code point up to U+10FFFF; U+00E9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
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

// UTF-16 code units to UTF-8; a surrogate without its partner becomes U+FFFD.
std::string utf16ToUtf8(const std::u16string& units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        // A high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = U+1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            char32_t low = units[++i];
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, REPLACEMENT);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

// UTF-8 to code points; a malformed sequence gives U+FFFD for its first byte.
std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            minimum = 0x10000;
        }
        // A lead byte from 0x80 to 0xBF or from 0xF8 up leaves length 0; a sequence cut off by the
        // end of the text is invalid too.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        // minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, so it is invalid;
        // surrogates and values above U+10FFFF are rejected as well.
        if (valid && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
            valid = false;
        }
        if (valid) {
            out.push_back(cp);
            i += length;
        } else {
            out.push_back(REPLACEMENT);
            // Only the first byte is replaced and skipped, so each continuation byte after it
            // yields its own U+FFFD.
            ++i;
        }
    }
    return out;
}

void appendUnicodeEscape(std::string& out, char16_t unit) {
    out += "\\u";
    out += HEX_DIGITS[(unit >> 12) & 0xF];
    out += HEX_DIGITS[(unit >> 8) & 0xF];
    out += HEX_DIGITS[(unit >> 4) & 0xF];
    out += HEX_DIGITS[unit & 0xF];
}

// Calls fn with each UTF-16 code unit of a code point.
template <typename Fn>
void forEachUnit(char32_t cp, Fn&& fn) {
    // Beyond U+FFFF two units are produced: U+1F600 becomes D83D, then DE00.
    if (cp >= 0x10000) {
        cp -= 0x10000;
        fn(static_cast<char16_t>(0xD800 + (cp >> 10)));
        fn(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        fn(static_cast<char16_t>(cp));
    }
}

// Splits the bytes into logical lines: comments and blank lines dropped, continuation lines
// joined (without the joining backslash and the next line's leading blanks). A line whose
// text is still empty, even after a continuation, may start a comment; a comment runs to the
// end of its natural line and never continues. A line continued into the end of the input, or
// into a line end that is the last byte, is returned without its backslash, even when that
// leaves it empty.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

    // Returns false when no logical line is left, and line is then empty.
    bool next(std::string& line) {
        line.clear();
        // skipBlanks drops the leading blanks of each natural line; appendedLineBegin marks that a
        // continuation was just joined, so a line end right after it ends the logical line instead
        // of being skipped; precedingBackslash tells whether the last byte is an unescaped
        // backslash.
        bool skipBlanks = true;
        bool appendedLineBegin = false;
        bool precedingBackslash = false;
        while (true) {
            if (pos_ >= bytes_.size()) {
                if (line.empty()) {
                    return false;
                }
                if (precedingBackslash) {
                    line.pop_back();
                }
                return true;
            }
            auto c = static_cast<unsigned char>(bytes_[pos_++]);
            if (skipBlanks) {
                if (isBlank(c)) {
                    continue;
                }
                // Empty lines between logical lines are skipped here but not right after a
                // continuation, so "a\", an empty line and "b" give "a" and "b", not "ab".
                if (!appendedLineBegin && (c == '\r' || c == '\n')) {
                    continue;
                }
                skipBlanks = false;
                appendedLineBegin = false;
            }
            // A comment is recognised only while the logical line is still empty, so "#" after a
            // key is ordinary text.
            if (line.empty() && (c == '#' || c == '!')) {
                while (pos_ < bytes_.size() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') {
                    ++pos_;
                }
                // A comment that reaches the end of the input ends the reading, as nothing is held
                // in line.
                if (pos_ >= bytes_.size()) {
                    return false;
                }
                ++pos_;
                skipBlanks = true;
                continue;
            }
            if (c != '\n' && c != '\r') {
                line += static_cast<char>(c);
                // Backslashes pair up: two at a line end are one escaped backslash and do not
                // continue the line, while three do.
                precedingBackslash = c == '\\' ? !precedingBackslash : false;
                continue;
            }
            // End of a natural line.
            if (line.empty()) {
                skipBlanks = true;
                continue;
            }
            // A line end that is the last byte returns the line, dropping a continuation
            // backslash.
            if (pos_ >= bytes_.size()) {
                if (precedingBackslash) {
                    line.pop_back();
                }
                return true;
            }
            if (!precedingBackslash) {
                // A "\r\n" pair ends one line; its "\n" is consumed with the next line.
                if (c == '\r' && bytes_[pos_] == '\n') {
                    ++pos_;
                }
                return true;
            }
            // The continuation backslash is removed, and the next natural line is appended after
            // its leading blanks are skipped.
            line.pop_back();
            skipBlanks = true;
            appendedLineBegin = true;
            precedingBackslash = false;
            // For a "\r\n" pair the "\n" is passed over so that it does not end the joined line.
            if (c == '\r' && bytes_[pos_] == '\n') {
                ++pos_;
            }
        }
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return 10 + c - 'a';
    }
    if (c >= 'A' && c <= 'F') {
        return 10 + c - 'A';
    }
    return -1;
}

// Resolves the escapes of a stretch of ISO 8859-1 bytes into UTF-8.
std::string unescape(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto c = static_cast<unsigned char>(bytes[i++]);
        if (c != '\\') {
            units += static_cast<char16_t>(c);
            continue;
        }
        if (i >= bytes.size()) {
            // A lone trailing backslash: nothing follows to escape.
            break;
        }
        c = static_cast<unsigned char>(bytes[i++]);
        switch (c) {
            case 'u': {
                char16_t value = 0;
                // Exactly four hex digits are needed; fewer, or the end of the stretch, throws,
                // and load then leaves the table unchanged.
                for (int k = 0; k < 4; ++k) {
                    int digit =
                        i < bytes.size() ? hexValue(static_cast<unsigned char>(bytes[i++])) : -1;
                    if (digit < 0) {
                        throw IllegalArgumentError("Malformed \\uxxxx encoding.");
                    }
                    value = static_cast<char16_t>((value << 4) | digit);
                }
                units += value;
                break;
            }
            case 't':
                units += u'\t';
                break;
            case 'n':
                units += u'\n';
                break;
            case 'r':
                units += u'\r';
                break;
            case 'f':
                units += u'\f';
                break;
            // Any other escaped byte stands for itself without the backslash: "\=" gives "=", "\q"
            // gives "q".
            default:
                units += static_cast<char16_t>(c);
                break;
        }
    }
    return utf16ToUtf8(units);
}

}  // namespace

void Properties::load(std::istream& in) {
    std::string bytes;
    // The whole stream is read into memory before any parsing.
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& error) {
        // A file buffer reports a failed read (a folder, say) by throwing.
        throw IoError(std::string("Error reading a properties stream: ") + error.what());
    }
    if (in.bad()) {
        throw IoError("Error reading a properties stream");
    }
    // Entries are parsed into a separate table and merged only after every line has parsed, so a
    // malformed escape leaves table_ unchanged.
    Table read;
    LineReader reader(bytes);
    std::string line;
    while (reader.next(line)) {
        // The key ends at the first unescaped '=', ':' or blank; valueStart stays at the line end
        // when nothing follows, so "flag" gives an empty value.
        std::size_t keyLength = 0;
        std::size_t valueStart = line.size();
        bool hasSeparator = false;
        bool precedingBackslash = false;
        while (keyLength < line.size()) {
            auto c = static_cast<unsigned char>(line[keyLength]);
            if ((c == '=' || c == ':') && !precedingBackslash) {
                valueStart = keyLength + 1;
                hasSeparator = true;
                break;
            }
            if (isBlank(c) && !precedingBackslash) {
                valueStart = keyLength + 1;
                break;
            }
            precedingBackslash = c == '\\' ? !precedingBackslash : false;
            ++keyLength;
        }
        // Blanks around the separator are skipped and at most one '=' or ':' is taken: "key =
        // value" gives "value", and "a==b" gives "=b".
        while (valueStart < line.size()) {
            auto c = static_cast<unsigned char>(line[valueStart]);
            if (!isBlank(c)) {
                if (!hasSeparator && (c == '=' || c == ':')) {
                    hasSeparator = true;
                } else {
                    break;
                }
            }
            ++valueStart;
        }
        std::string_view view(line);
        // Within one stream a repeated key keeps its last value.
        read.insert_or_assign(unescape(view.substr(0, keyLength)),
                              unescape(view.substr(valueStart)));
    }
    // Keys already held but absent from the stream keep their values; keys found in the stream
    // replace them.
    for (auto& [key, value] : read) {
        table_.insert_or_assign(key, std::move(value));
    }
}

// Every space of a key is escaped but only the leading one of a value, and '=', ':', '#' and '!'
// are always escaped, so that load reads none of them as a separator or a comment mark.
std::string Properties::escape(std::string_view text, bool isKey) {
    std::string out;
    out.reserve(text.size() + 8);
    bool first = true;
    for (char32_t cp : decodeUtf8(text)) {
        switch (cp) {
            case ' ':
                if (first || isKey) {
                    out += '\\';
                }
                out += ' ';
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '=':
            case ':':
            case '#':
            case '!':
                out += '\\';
                out += static_cast<char>(cp);
                break;
            default:
                if (cp < 0x20 || cp > 0x7E) {
                    forEachUnit(cp, [&out](char16_t unit) { appendUnicodeEscape(out, unit); });
                } else {
                    out += static_cast<char>(cp);
                }
                break;
        }
        first = false;
    }
    return out;
}

std::string Properties::dateText() {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char buffer[64];
    // Fields are weekday, month, day, time, zone and year; the % 7 and % 12 keep the array indexes
    // in range, and a missing zone name is written as "UTC".
    std::snprintf(buffer, sizeof buffer, "%s %s %02d %02d:%02d:%02d %s %d", DAYS[local.tm_wday % 7],
                  MONTHS[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, local.tm_zone != nullptr ? local.tm_zone : "UTC",
                  local.tm_year + 1900);
    return buffer;
}

void Properties::store(std::ostream& out, const std::optional<std::string>& comment) const {
    // Every line ends with the "line.separator" system property, or "\n" when it is unset.
    const std::string newline = SystemProperties::getProperty("line.separator", "\n");
    std::string text;
    if (comment) {
        // Comment text is written in ISO 8859-1; a line break starts a new comment line.
        text += '#';
        std::vector<char32_t> cps = decodeUtf8(*comment);
        for (std::size_t i = 0; i < cps.size(); ++i) {
            char32_t cp = cps[i];
            if (cp == '\n' || cp == '\r') {
                text += newline;
                // A "\r\n" pair gives one line break.
                if (cp == '\r' && i + 1 < cps.size() && cps[i + 1] == '\n') {
                    ++i;
                }
                // Each break opens a new comment line with '#' unless the text already goes on
                // with '#' or '!'; a break at the very end still adds a '#' line.
                if (i + 1 == cps.size() || (cps[i + 1] != '#' && cps[i + 1] != '!')) {
                    text += '#';
                }
            } else if (cp > 0xFF) {
                forEachUnit(cp, [&text](char16_t unit) { appendUnicodeEscape(text, unit); });
            } else {
                text += static_cast<char>(cp);
            }
        }
        text += newline;
    }
    text += '#';
    text += dateText();
    text += newline;
    // Entries are written in table_'s iteration order.
    for (const auto& [key, value] : table_) {
        text += escape(key, true);
        text += '=';
        text += escape(value, false);
        text += newline;
    }
    // The text is built in full and written once; the stream state is checked after the flush, so
    // a failed write or flush raises IoError.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
        throw IoError("Error writing a properties stream");
    }
}

std::optional<std::string> Properties::getProperty(std::string_view key) const {
    auto found = table_.find(key);
    if (found == table_.end()) {
        return std::nullopt;
    }
    // Returns a copy of the stored value.
    return found->second;
}

std::string Properties::getProperty(std::string_view key, std::string_view defaultValue) const {
    auto found = table_.find(key);
    return found == table_.end() ? std::string(defaultValue) : found->second;
}

void Properties::setProperty(std::string_view key, std::string_view value) {
    table_.insert_or_assign(std::string(key), std::string(value));
}

// Returns whether the key was present.
bool Properties::remove(std::string_view key) {
    auto found = table_.find(key);
    if (found == table_.end()) {
        return false;
    }
    table_.erase(found);
    return true;
}

}  // namespace dunmerrow::lib::util
