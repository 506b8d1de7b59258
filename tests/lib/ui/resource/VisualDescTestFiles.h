#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace dunmerrow::lib::ui::resource::testfiles {

// Writes a user-interface text file whose root element holds `values`.
inline std::filesystem::path writeTextFile(const std::filesystem::path& file,
                                           const std::string& values) {
    std::ofstream(file, std::ios::binary) << "<?xml version=\"1.0\"?>\n<uitext>\n"
                                          << values << "\n</uitext>\n";
    return file;
}

// One well-formed entry.
inline std::string value(const std::string& name, const std::string& text) {
    return "<value><name>" + name + "</name><text>" + text + "</text></value>\n";
}

}  // namespace dunmerrow::lib::ui::resource::testfiles
