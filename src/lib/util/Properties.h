#pragma once

#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dunmerrow::lib::util {

// A table of key and value texts in the properties text format: ISO 8859-1 lines of
// "key=value" with comments, backslash escapes and continuation lines. Keys and values are
// held as UTF-8; the table is ordered by key. Not thread-safe.
class Properties {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // Reads every entry of the stream (ISO 8859-1 bytes) into the table; a key given twice
    // keeps the later value. A malformed "\u" escape raises IllegalArgumentError "Malformed
    // \uxxxx encoding."; a failing stream raises IoError. Nothing is added when either is
    // raised.
    void load(std::istream& in);

    // Writes an optional comment line, a "#" line with the current date, then one escaped
    // "key=value" line per entry, each ended by the system property "line.separator".
    void store(std::ostream& out, const std::optional<std::string>& comment = std::nullopt) const;

    std::optional<std::string> getProperty(std::string_view key) const;
    std::string getProperty(std::string_view key, std::string_view defaultValue) const;
    void setProperty(std::string_view key, std::string_view value);
    bool remove(std::string_view key);

    const Table& entries() const { return table_; }
    std::size_t size() const { return table_.size(); }
    bool empty() const { return table_.empty(); }

    // The escaped form of a key or a value as written by store.
    static std::string escape(std::string_view text, bool isKey);

    // The current time as "Thu Dec 17 03:33:23 UTC 2026" (local time zone).
    static std::string dateText();

private:
    Table table_;
};

}  // namespace dunmerrow::lib::util
