#pragma once

#include <string>
#include <string_view>

namespace dunmerrow::lib::win32 {

// The text form the native access library reads and writes: UTF-8 in which NUL takes two
// bytes (C0 80) and a character beyond the basic plane is two three-byte surrogates.
// Bytes that are not valid UTF-8 pass through unchanged in both directions.
class ModifiedUtf8 {
public:
    ModifiedUtf8() = delete;

    static std::string encode(std::string_view utf8);
    static std::string decode(std::string_view modified);
};

}  // namespace dunmerrow::lib::win32
