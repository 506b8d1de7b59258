/*
 * Reads and writes whole files as raw bytes and splits text into lines. Binary streams keep '\n'
 * and '\r' exactly as stored, so splitLines sees the file's own line ends.
 */
#include "support/TextFiles.h"

#include <fstream>
#include <sstream>

namespace dunmerrow::test {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Calling str() on the moved stream hands over its buffer instead of copying it.
    return std::move(text).str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        // When no '\n' remains, end is npos, so substr takes the rest and start jumps to the end.
        // For example, "a\n\nb\n" gives "a", "" and "b", and an empty text gives no lines.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

}  // namespace dunmerrow::test
