// Checks of the user-interface text file and the pictures that ship with the program.

#include <gtest/gtest.h>
#include <xercesc/dom/DOMNodeList.hpp>
#include <xercesc/util/XMLString.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lib/document/DocumentUtil.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/util/Resources.h"

namespace dunmerrow::lib::ui::resource {
namespace {

// XMLString::transcode returns a buffer the caller owns; it is copied into a std::string and
// released at once.
std::string text(const XMLCh* value) {
    char* bytes = xercesc::XMLString::transcode(value);
    std::string result(bytes);
    xercesc::XMLString::release(&bytes);
    return result;
}

// The names of the file's entries, read with a DOM parser independently of the rule reader.
std::vector<std::string> entryNamesInFile() {
    // A missing file fails the calling test through EXPECT_TRUE but still returns an empty list,
    // so callers go on without crashing.
    const auto file = util::Resources::find("/resource/visualdesc.xml");
    EXPECT_TRUE(file.has_value());
    if (!file) {
        return {};
    }
    const document::DocumentPtr doc = document::DocumentUtil::parseFileToDoc(*file);
    // Both tag names are transcoded once and released before returning.
    XMLCh* valueTag = xercesc::XMLString::transcode("value");
    XMLCh* nameTag = xercesc::XMLString::transcode("name");
    std::vector<std::string> names;
    // getElementsByTagName searches all descendants of the root, so every value element counts
    // wherever it is nested.
    const xercesc::DOMNodeList* values = doc->getDocumentElement()->getElementsByTagName(valueTag);
    for (XMLSize_t i = 0; i < values->getLength(); ++i) {
        const auto* value = static_cast<const xercesc::DOMElement*>(values->item(i));
        const xercesc::DOMNodeList* nameElements = value->getElementsByTagName(nameTag);
        // A value with zero or several name elements still adds a placeholder, so it counts toward
        // the total instead of being dropped.
        names.push_back(nameElements->getLength() == 1
                            ? text(nameElements->item(0)->getTextContent())
                            : std::string("<no single name>"));
    }
    xercesc::XMLString::release(&valueTag);
    xercesc::XMLString::release(&nameTag);
    return names;
}

TEST(ShippedVisualDescTest, FileHoldsExactly115EntriesAndAllOfThemLoad) {
    const std::vector<std::string> names = entryNamesInFile();
    EXPECT_EQ(names.size(), 115u);
    // Turning the names into a set and comparing sizes fails if any name appears twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        const auto desc = VisualDescManager::getVisualDesc(name);
        // Each name is looked up through the manager, and the entry it returns must carry the same
        // name and a non-empty text.
        EXPECT_EQ(desc->getName(), name);
        EXPECT_FALSE(desc->getText().empty()) << name;
    }
}

// Every entry name written into the code, where it is handed to a lookup, an action, a dialog,
// a widget or a message box, exists in the shipped file. The three message-box titles below are
// not among the shipped entries; asking for them fails with the lookup error.
TEST(ShippedVisualDescTest, EveryNameTheCodeAsksForExists) {
    // These three are still collected by the scan, only skipped in the final check.
    const std::set<std::string> absentByDesign = {"ConfirmDialogTitle", "ErrorDialogTitle",
                                                  "QuestionDialogTitle"};
    // Four alternatives, each with its own capture group. The first is a call whose name ends in
    // getText, getToolTipText, getVisualDesc, Action or Dialog, with a string literal as first
    // argument. The others are a ButtonStyle constant followed by a name, a QMessageBox value
    // followed by a name, and a constant ending in _LABEL set to a string. Names must start with a
    // letter and hold only letters, digits and dots, so a path literal is never taken;
    // getText("OkLabel") fills group 1 with OkLabel.
    const std::regex use(
        R"re((?:getText|getToolTipText|getVisualDesc|Action|Dialog)\s*\(\s*"([A-Za-z][A-Za-z0-9.]*)")re"
        R"re(|ButtonStyle::[A-Z_]+,\s*"([A-Za-z][A-Za-z0-9.]*)")re"
        R"re(|QMessageBox::[A-Za-z]+,\s*"([A-Za-z][A-Za-z0-9.]*)")re"
        R"re(|[A-Z_]+_LABEL\s*=\s*"([A-Za-z][A-Za-z0-9.]*)")re");
    const std::vector<std::string> shipped = entryNamesInFile();
    const std::set<std::string> names(shipped.begin(), shipped.end());

    std::set<std::string> asked;
    // Walks every file under the source directory the build passes in and reads only .cpp and .h
    // files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(MARAVANE_SOURCE_DIR))) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream content;
        content << in.rdbuf();
        const std::string source = content.str();
        // Per match only the group of the alternative that matched is set, so all groups are tried
        // and the matched one kept.
        for (std::sregex_iterator it(source.begin(), source.end(), use), end; it != end; ++it) {
            for (std::size_t group = 1; group < it->size(); ++group) {
                if ((*it)[group].matched) {
                    asked.insert((*it)[group].str());
                }
            }
        }
    }
    // The scan must see the names it is meant to see.
    for (const char* known : {"OkLabel", "HelpLabel", "WarningDialogTitle", "BrowserHomeAction"}) {
        // These known names guard against a pattern that matches nothing, which would let the
        // check below pass with nothing tested.
        EXPECT_TRUE(asked.count(known)) << known << " not found by the scan";
    }
    for (const std::string& name : asked) {
        if (absentByDesign.count(name) == 0) {
            EXPECT_TRUE(names.count(name))
                << "the code asks for \"" << name << "\", which the shipped file lacks";
        }
    }
}

TEST(ShippedVisualDescTest, TellingEntriesReadAsWrittenAfterLoading) {
    const struct {
        const char* name;
        const char* text;
    } entries[] = {
        {"ApplicationWindow", "Maravane"},
        {"FileMenu", "&File"},
        {"ExitAction", "E&xit"},
        {"RestType.RestDialog.CloseButton", "Clos&e"},
        {"RestType.Rest", "Rest Break"},
        {"RestType.MicroRest", "Microrest"},
        {"RestType.None", "No scheduled rest"},
        {"InformationDialogTitle", "Information"},
        {"WarningDialogTitle", "Warning"},
        {"MaravaneApplication.SystemTray.RestType.Rest", "Rest break usage: {0}"},
        {"AboutDialog.VersionLabel", "Version: {0} ({1})"},
        {"UpdatesDialog.ReleaseNotesLabel",
         "<a href=\"{0}\">View more information about this update.</a>"},
        {"MultipleApplicationsDialog",
         "Maravane is already running.\n\nPlease check in your system tray, you may need to "
         "click the 'Show hidden icons' button."},
        {"OnlineSupportAction.HyperLink", "https://www.dunmerrow.com/support/"},
        {"DownloadAction.HyperLink", "https://www.dunmerrow.com/download/"},
    };
    // Each name is streamed on failure so the message says which entry differs.
    for (const auto& [name, expected] : entries) {
        EXPECT_EQ(VisualDescManager::getText(name), expected) << name;
    }

    const std::string intro = VisualDescManager::getText("WelcomeWizardPage.Introduction");
    // rfind from position 0 looks only at the start, so this is a starts-with test.
    EXPECT_EQ(intro.rfind("This wizard will help you", 0), 0u) << intro;
    EXPECT_EQ(intro.back(), '.');

    const std::string error = VisualDescManager::getText("UpdatesDialog.ErrorText");
    // The tab and newlines expected here show that whitespace inside a text, even a line of only
    // tabs, survives loading as written.
    EXPECT_NE(error.find("update server.\n\t\t\nPlease check"), std::string::npos) << error;
    EXPECT_NE(error.find("try again.\n\nIf this problem persists"), std::string::npos) << error;

    const auto copyright = VisualDescManager::getText("AboutDialog.CopyrightLabel");
    EXPECT_EQ(std::count(copyright.begin(), copyright.end(), '\n'), 1) << copyright;
}

TEST(ShippedVisualDescTest, ResumeActionCarriesAllFiveImages) {
    const auto desc = VisualDescManager::getVisualDesc("ResumeRestsAction");
    EXPECT_EQ(desc->getToolItemText(), "Resume");
    EXPECT_EQ(desc->getToolTip(), "Resume all rest reminder activity");
    EXPECT_EQ(desc->getImageName(), "/image/menu/time_ok_24.png");
    EXPECT_EQ(desc->getDisabledImageName(), "/image/menu/time_ok_24_dis.png");
    EXPECT_EQ(desc->getToolBarImageName(), "/image/toolbar/time_ok_32.png");
    EXPECT_EQ(desc->getToolBarHotImageName(), "/image/toolbar/time_ok_32_hot.png");
    EXPECT_EQ(desc->getToolBarDisabledImageName(), "/image/toolbar/time_ok_32_dis.png");
    // An entry without this picture gives std::nullopt rather than an empty string.
    EXPECT_EQ(VisualDescManager::getVisualDesc("BrowserHomeAction")->getToolBarDisabledImageName(),
              std::nullopt);
}

// Width and height from a PNG's IHDR chunk or a GIF's logical screen descriptor.
struct PictureHeader {
    bool valid = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Reads four bytes at 'at' as an unsigned big-endian number: bytes 00 00 01 0A give 266. The
// caller must keep at+3 inside the vector.
std::uint32_t bigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The whole file is read into memory; an unreadable file gives an empty vector and so an invalid
// header.
PictureHeader readHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    PictureHeader header;
    // At most the first 16 bytes, which hold everything the signature checks compare.
    const std::string head(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 16));
    if (file.extension() == ".png") {
        static const std::string signature("\x89PNG\r\n\x1a\n", 8);
        static const std::string iend("IEND\xae\x42\x60\x82", 8);
        // The size test comes first and && stops at the first false test, so the reads at offsets
        // 8 and 12 never run on a short file. The first chunk's length must read 13 and its type
        // IHDR, and the last eight bytes must equal iend, so a truncated file fails.
        header.valid = bytes.size() > 45 && head.compare(0, 8, signature) == 0 &&
                       bigEndian(bytes, 8) == 13 && head.compare(12, 4, "IHDR") == 0 &&
                       std::string(bytes.end() - 8, bytes.end()) == iend;
        if (header.valid) {
            // Width and height are the first two big-endian fields of that chunk's data, at
            // offsets 16 and 20.
            header.width = bigEndian(bytes, 16);
            header.height = bigEndian(bytes, 20);
        }
    } else if (file.extension() == ".gif") {
        // More than 13 bytes keeps offsets 6 to 9 readable; the last byte is checked too, so a
        // cut-off file fails.
        header.valid = bytes.size() > 13 &&
                       (head.compare(0, 6, "GIF89a") == 0 || head.compare(0, 6, "GIF87a") == 0) &&
                       bytes.back() == 0x3B;
        if (header.valid) {
            // Sizes here are little-endian: bytes 0x20 0x00 at offsets 6 and 7 give width 32.
            header.width = bytes[6] | bytes[7] << 8;
            header.height = bytes[8] | bytes[9] << 8;
        }
    }
    return header;
}

// The size a picture's file name gives: the last all-digit part of "family_24_dis.png".
std::optional<std::uint32_t> sizeInName(const std::string& path) {
    // Only the stem is split, so neither the directories nor the extension can supply a number.
    const std::string stem = std::filesystem::path(path).stem().string();
    std::optional<std::uint32_t> size;
    std::size_t start = 0;
    // Using <= runs the loop once more for the part after the last underscore; there end is the
    // stem's length, start moves past it and the loop stops.
    while (start <= stem.size()) {
        const std::size_t end = std::min(stem.find('_', start), stem.size());
        const std::string part = stem.substr(start, end - start);
        // The first part never counts, even if all digits, and a later all-digit part overwrites
        // an earlier one. "time_ok_32_hot" splits into time, ok, 32, hot and gives 32, while a
        // stem with no underscore gives nullopt.
        if (start > 0 && !part.empty() &&
            part.find_first_not_of("0123456789") == std::string::npos) {
            size = std::uint32_t(std::stoul(part));
        }
        start = end + 1;
    }
    return size;
}

TEST(ShippedVisualDescTest, PictureSizeIsReadFromTheFileName) {
    EXPECT_EQ(sizeInName("/image/bee_16_inactive.png"), 16u);
    EXPECT_EQ(sizeInName("/image/toolbar/time_ok_32_hot.png"), 32u);
    EXPECT_EQ(sizeInName("/image/dialog/micro_rest_75.png"), 75u);
    EXPECT_EQ(sizeInName("/image/dialog/maravaneabout.gif"), std::nullopt);
}

TEST(ShippedVisualDescTest, EveryNamedPictureExistsWithTheSizeItsNameSays) {
    std::set<std::string> paths;
    for (const std::string& name : entryNamesInFile()) {
        const auto desc = VisualDescManager::getVisualDesc(name);
        for (const auto& path :
             {desc->getImageName(), desc->getDisabledImageName(), desc->getToolBarImageName(),
              desc->getToolBarHotImageName(), desc->getToolBarDisabledImageName()}) {
            if (path) {
                paths.insert(*path);
            }
        }
    }
    // A floor on the count catches a collection that came up nearly empty, which would let the
    // checks below pass with little tested.
    EXPECT_GE(paths.size(), 30u);

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(path.rfind("/image/", 0), 0u);
        const auto file = util::Resources::find(path);
        // ASSERT ends the whole test at the first missing or invalid file, so later pictures go
        // unchecked in that run.
        ASSERT_TRUE(file.has_value());
        const PictureHeader header = readHeader(*file);
        ASSERT_TRUE(header.valid);
        // A size in the name means a square of that many pixels; a picture without one needs only
        // a positive width and height.
        if (const auto size = sizeInName(path)) {
            EXPECT_EQ(header.width, *size);
            EXPECT_EQ(header.height, *size);
        } else {
            EXPECT_GT(header.width, 0u);
            EXPECT_GT(header.height, 0u);
        }
    }
}

}  // namespace
}  // namespace dunmerrow::lib::ui::resource
