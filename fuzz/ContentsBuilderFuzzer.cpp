// The offline contents builder over one page: the input is the page. A run ends in a result
// or a std::exception; the files of a successful run read back with the contents readers.
#include <exception>
#include <filesystem>
#include <sstream>

#include "FuzzSupport.h"
#include "lib/ui/reader/ContentRefProviderImpl.h"
#include "lib/ui/reader/ContentsTable.h"
#include "lib/ui/reader/preprocess/XmlProcDriver.h"

using dunmerrow::lib::ui::reader::ContentRefProviderImpl;
using dunmerrow::lib::ui::reader::ContentsTable;
using dunmerrow::lib::ui::reader::preprocess::XmlProcDriver;
namespace fuzz = dunmerrow::fuzz;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::scratchDir() / "pages";
    const auto output = fuzz::scratchDir() / "built";
    fs::remove_all(output);
    fs::create_directories(input);
    fs::create_directories(output);
    fuzz::writeFile(input / "page.html", fuzz::text(data, size));
    std::ostringstream progress;
    try {
        XmlProcDriver(progress).processDirectory(input.string(), output.string());
    } catch (const std::exception&) {
        return 0;
    }
    try {
        ContentsTable table((output / "contentHeadings.xml").string());
        ContentRefProviderImpl provider((output / "contentRefList.xml").string());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        fuzz::fail("the built contents do not read back");
    }
    return 0;
}
