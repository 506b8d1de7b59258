/*
 * Command-line driver for the contents builder. main checks that there are two arguments and turns
 * any exception into exit code 1. processDirectory rejects folder pairs that are the same folder
 * or nested, then processFolders runs the heading parser: init, then for each accepted page in
 * sorted name order parse, let the parser change it, and write it out, then shutdown. An exception
 * from any page ends the run before shutdown, so no index files are written.
 */
#include "lib/ui/reader/preprocess/XmlProcDriver.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "lib/document/DocumentUtil.h"
#include "lib/ui/reader/preprocess/HtmlHeadingParser.h"
#include "lib/util/ExceptionHelper.h"
#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::lib::ui::reader::preprocess {

namespace {

namespace fs = std::filesystem;

// The folder a name denotes, however it is spelled (relative, "..", links, trailing slash).
fs::path folderKey(const std::string& name) {
    // weakly_canonical resolves "..", "." and links for the part of the path that exists. A
    // trailing slash leaves an empty last element, which the loop removes; for example "out/"
    // becomes "/work/out". "/" has no relative part, so the loop stops there.
    fs::path path = fs::weakly_canonical(fs::absolute(fs::path(name)));
    while (!path.has_filename() && path.has_relative_path()) {
        path = path.parent_path();
    }
    return path;
}

bool isInside(const fs::path& inner, const fs::path& outer) {
    // The paths are compared element by element, not as strings. "/a/in/out" is inside "/a/in",
    // but "/a/inner" is not.
    auto [outerEnd, innerEnd] =
        std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end();
}

}  // namespace

XmlProcDriver::XmlProcDriver(std::ostream& out)
    : parser(std::make_unique<HtmlHeadingParser>(out)), out(out) {}

int XmlProcDriver::main(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    try {
        // Reports the first missing index. For example, a single argument gives "Index 1 out of
        // bounds for length 1".
        for (std::size_t index = 0; index < 2; ++index) {
            if (index >= args.size()) {
                throw std::out_of_range("Index " + std::to_string(index) +
                                        " out of bounds for length " + std::to_string(args.size()));
            }
        }
        XmlProcDriver driver(out);
        driver.processDirectory(args[0], args[1]);
        out.flush();
        return 0;
    } catch (const std::exception& error) {
        // Progress output is flushed before the error is written, so the error comes after the log
        // lines.
        out.flush();
        err << util::ExceptionHelper::stackTraceAsString(error) << '\n';
    } catch (...) {
        out.flush();
        err << "unknown error\n";
    }
    err.flush();
    return 1;
}

void XmlProcDriver::processDirectory(const std::string& inputDirName,
                                     const std::string& outputDirName) {
    // Identical spellings are rejected before any file-system access, even when the folder does
    // not exist.
    if (inputDirName == outputDirName) {
        throw util::IllegalArgumentError("Directories not unique");
    }
    const fs::path inputKey = folderKey(inputDirName);
    const fs::path outputKey = folderKey(outputDirName);
    if (inputKey == outputKey) {
        throw util::IllegalArgumentError("Directories not unique");
    }
    // A missing input folder is named as such, even when the output name lies below it.
    std::error_code error;
    // The raw name is checked, not the resolved key.
    if (!fs::is_directory(fs::path(inputDirName), error)) {
        throw util::IllegalArgumentError("Input directory does not exist");
    }
    if (isInside(outputKey, inputKey)) {
        throw util::IllegalArgumentError("Output directory lies inside input directory");
    }
    processFolders(fs::path(inputDirName), fs::path(outputDirName));
}

bool XmlProcDriver::acceptsFileName(const std::string& name) {
    return name.ends_with(".htm") || name.ends_with(".html");
}

void XmlProcDriver::processFolders(const fs::path& inputDir, const fs::path& outputDir) {
    std::error_code error;
    if (!fs::is_directory(inputDir, error)) {
        throw util::IllegalArgumentError("Input directory does not exist");
    }
    if (!fs::is_directory(outputDir, error)) {
        throw util::IllegalArgumentError("Output directory does not exist");
    }
    // Output folders are never created here; they must already exist.
    parser->init(outputDir);

    // Sorted, so that the order of the contents does not depend on the file system.
    std::vector<std::string> names;
    // The iterator does not recurse, so pages in subfolders are not read. Entries are accepted
    // only when the name matches and they are regular files.
    for (const fs::directory_entry& entry : fs::directory_iterator(inputDir)) {
        const std::string name = entry.path().filename().string();
        if (acceptsFileName(name) && entry.is_regular_file()) {
            names.push_back(name);
        }
    }
    // Plain byte order, so "B.htm" sorts before "a.htm".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        parseFile(inputDir / name, outputDir / name);
    }
    parser->shutdown();
}

void XmlProcDriver::parseFile(const fs::path& inputFile, const fs::path& outputFile) {
    log("parseFile: inputFile[" + inputFile.string() + "] outputDir[" + outputFile.string() + "]");
    document::DocumentPtr document = document::DocumentUtil::parseFileToDoc(inputFile);
    // Only the file name is passed on, and it is what the contents and anchor files record.
    parser->parseDoc(document.get(), inputFile.filename().string());
    // The page is written after the parser has changed it, under its input name in the output
    // folder.
    document::DocumentUtil::serializeDocToFile(document.get(), outputFile);
}

void XmlProcDriver::log(const std::string& line) {
    out << line << '\n';
}

}  // namespace dunmerrow::lib::ui::reader::preprocess
