// The help contents readers: the input is read as a contents file and as a help-target list.
// Each ends in a result or a std::exception; a tree read keeps its levels consistent.
#include <exception>
#include <memory>

#include "FuzzSupport.h"
#include "lib/ui/reader/ContentHeading.h"
#include "lib/ui/reader/ContentRefProviderImpl.h"
#include "lib/ui/reader/ContentsTable.h"

using dunmerrow::lib::ui::reader::ContentHeading;
using dunmerrow::lib::ui::reader::ContentRefProviderImpl;
using dunmerrow::lib::ui::reader::ContentsTable;
namespace fuzz = dunmerrow::fuzz;

namespace {

void checkTree(const ContentHeading& heading, int depth) {
    if (depth > 64) {
        return;
    }
    for (const auto& child : heading.getChildHeadings()) {
        if (child->getParent() != &heading || child->getLevel() != heading.getLevel() + 1) {
            fuzz::fail("a child heading is not one level below its parent");
        }
        checkTree(*child, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratchDir() / "contents.xml";
    fuzz::writeFile(file, fuzz::text(data, size));
    try {
        const ContentsTable table(file.string());
        if (auto root = table.getRootHeading()) {
            checkTree(*root, 0);
        }
    } catch (const std::exception&) {
    }
    try {
        const ContentRefProviderImpl provider(file.string());
        provider.getContentRef("start");
    } catch (const std::exception&) {
    }
    return 0;
}
