#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "lib/ui/reader/preprocess/DocParser.h"

namespace dunmerrow::lib::ui::reader::preprocess {

// One run of the offline contents builder: every ".htm" or ".html" page of the input folder
// is read, given heading anchors and written under the same name into the output folder, which
// then also receives "contentHeadings.xml" and "contentRefList.xml".
class XmlProcDriver {
public:
    // Progress lines go to `out`.
    explicit XmlProcDriver(std::ostream& out);
    virtual ~XmlProcDriver() = default;

    // The command-line entry: arguments are the input and the output folder (further ones are
    // ignored). Returns 0 after a successful run; on any failure writes the error with its
    // stack trace to `err` and returns 1.
    static int main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // IllegalArgumentError "Directories not unique" when both names denote the same folder,
    // "Output directory lies inside input directory" when the output folder is below the input
    // folder, "Input directory does not exist", "Output directory does not exist"; then the
    // failures of reading and writing the pages and of the heading parser.
    virtual void processDirectory(const std::string& inputDirName,
                                  const std::string& outputDirName);

    // The pages a run reads: names ending with ".htm" or ".html", case-sensitive.
    static bool acceptsFileName(const std::string& name);

private:
    void processFolders(const std::filesystem::path& inputDir,
                        const std::filesystem::path& outputDir);
    void parseFile(const std::filesystem::path& inputFile, const std::filesystem::path& outputFile);
    void log(const std::string& line);

    std::unique_ptr<DocParser> parser;
    std::ostream& out;
};

}  // namespace dunmerrow::lib::ui::reader::preprocess
