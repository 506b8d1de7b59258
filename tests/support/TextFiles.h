#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dunmerrow::test {

// Whole content of a file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// Writes the bytes to the file, replacing what was there.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

// The text split at '\n', without the line ends; a final '\n' adds no empty line.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace dunmerrow::test
