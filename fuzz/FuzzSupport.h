#pragma once

// Shared by the fuzz targets: quiet logging, and a private scratch folder for readers that
// take a file name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

namespace dunmerrow::fuzz {

// The root logger drops everything, so that rejected inputs do not flood the output.
inline void quietLogging() {
    auto root = log4cplus::Logger::getRoot();
    root.removeAllAppenders();
    root.addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender()));
}

// A folder of this process under the temporary folder ($TMPDIR), made on first use; libFuzzer
// ends without running exit handlers, so whoever runs the target removes it.
inline const std::filesystem::path& scratchDir() {
    static const std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("maravane-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes the bytes to the file, replacing it.
inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Ends the run as a finding: libFuzzer saves the input that got here.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace dunmerrow::fuzz
