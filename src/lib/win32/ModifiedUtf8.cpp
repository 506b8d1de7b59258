/*
 * Converts between standard UTF-8 and the modified form. encode turns each NUL byte into C0 80 and
 * each well-formed four-byte sequence into two three-byte surrogate sequences; decode reverses
 * both. Every other byte is copied on its own, so malformed input passes through instead of
 * failing.
 */
#include "lib/win32/ModifiedUtf8.h"

#include <cstdint>

namespace dunmerrow::lib::win32 {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

void appendThreeBytes(std::string& out, std::uint32_t unit) {
    // unit fits in 16 bits, so unit >> 12 is at most 0xF and the lead byte stays within E0..EF.
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

// The 16-bit unit of a three-byte sequence at i, or 0 when there is none.
std::uint32_t threeByteUnit(std::string_view s, std::size_t i) {
    // Bytes i through i+2 must exist. A result of 0 is never a surrogate, so callers treat it as
    // no match.
    if (i + 2 >= s.size()) {
        return 0;
    }
    auto b0 = static_cast<unsigned char>(s[i]);
    auto b1 = static_cast<unsigned char>(s[i + 1]);
    auto b2 = static_cast<unsigned char>(s[i + 2]);
    if ((b0 & 0xF0) != 0xE0 || !isContinuation(b1) || !isContinuation(b2)) {
        return 0;
    }
    return ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
}

}  // namespace

std::string ModifiedUtf8::encode(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 == 0) {
            out += "\xC0\x80";
            continue;
        }
        if ((b0 & 0xF8) == 0xF0 && i + 3 < utf8.size() &&
            isContinuation(static_cast<unsigned char>(utf8[i + 1])) &&
            isContinuation(static_cast<unsigned char>(utf8[i + 2])) &&
            isContinuation(static_cast<unsigned char>(utf8[i + 3]))) {
            std::uint32_t code = ((b0 & 0x07u) << 18) |
                                 ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 12) |
                                 ((static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu) << 6) |
                                 (static_cast<unsigned char>(utf8[i + 3]) & 0x3Fu);
            // Worked example: U+1F600 gives code 0x1F600, and minus 0x10000 that is 0xF600. The
            // high unit is 0xD800|0x3D = 0xD83D and the low unit is 0xDC00|0x200 = 0xDE00. Values
            // past the range, such as F4 90 80 80 (0x110000), fall through and are copied byte by
            // byte.
            if (code >= 0x10000 && code <= 0x10FFFF) {
                code -= 0x10000;
                appendThreeBytes(out, 0xD800 | (code >> 10));
                appendThreeBytes(out, 0xDC00 | (code & 0x3FF));
                i += 3;
                continue;
            }
        }
        out += static_cast<char>(b0);
    }
    return out;
}

std::string ModifiedUtf8::decode(std::string_view modified) {
    std::string out;
    out.reserve(modified.size());
    for (std::size_t i = 0; i < modified.size(); ++i) {
        auto b0 = static_cast<unsigned char>(modified[i]);
        if (b0 == 0xC0 && i + 1 < modified.size() &&
            static_cast<unsigned char>(modified[i + 1]) == 0x80) {
            out += '\0';
            ++i;
            continue;
        }
        std::uint32_t high = threeByteUnit(modified, i);
        // A high surrogate is joined only when a low one follows directly; a lone surrogate of
        // either kind is copied byte by byte. For example, 0xD83D with 0xDE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (high >= 0xD800 && high <= 0xDBFF) {
            std::uint32_t low = threeByteUnit(modified, i + 3);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                std::uint32_t code = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
                out += static_cast<char>(0xF0 | (code >> 18));
                out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
                // Six bytes are consumed; the loop's ++i adds the sixth.
                i += 5;
                continue;
            }
        }
        out += static_cast<char>(b0);
    }
    return out;
}

}  // namespace dunmerrow::lib::win32
