/*
 * Checks how PreferenceStore::save meets the file system: writing through symbolic links,
 * rewriting in place when no temporary name fits or the folder is closed, and clearing temporaries
 * left by earlier interrupted saves. Each test builds a fresh TempDir, sets a value and saves. It
 * then inspects the folder's names, the file's text and its mode. namesIn gives a sorted listing,
 * so the exact set of files left behind can be compared against a fixed list.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/IoError.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"

// How a save meets the file system: links, folders without room for a temporary, and
// temporaries left by interrupted saves.
namespace dunmerrow::lib::persistance {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::splitLines;
using test::writeFile;

// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    // Sorting makes the result independent of directory_iterator's order, so tests can compare
    // against a fixed, sorted vector.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PreferenceStoreTest, SaveThroughSymbolicLinksReplacesTheFileTheyName) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it names
        bool targetExists;
    };
    const std::vector<Case> cases = {
        {"relative link", {{"Preferences.properties", "real/Stored.properties"}}, true},
        {"chain of links, absolute then relative",
         {{"Preferences.properties", "$/middle.properties"},
          {"middle.properties", "real/Stored.properties"}},
         true},
        {"link to a file not made yet",
         {{"Preferences.properties", "real/Stored.properties"}},
         false},
    };
    // Each case leads Preferences.properties, directly or through a chain, to
    // real/Stored.properties. The save must write that final target and leave every link in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        fs::create_directory(dir.path() / "real");
        const fs::path target = dir.path() / "real" / "Stored.properties";
        if (c.targetExists) {
            writeFile(target, "a=1\n");
        }
        for (const auto& [link, named] : c.links) {
            std::string to = named;
            // A leading '$' marks a link made absolute: substr(2) drops "$/", so
            // "$/middle.properties" becomes the temp folder's path joined with middle.properties.
            // Other names stay relative to the link's own folder.
            if (to.front() == '$') {
                to = (dir.path() / to.substr(2)).string();
            }
            fs::create_symlink(to, dir.path() / link);
        }
        const fs::path file = dir.path() / "Preferences.properties";
        PreferenceStore store(file.string());
        store.setValue("a", 2);
        store.save();
        for (const auto& [link, named] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir.path() / link)) << link;
        }
        // Searching for "\na=2\n" needs the value on its own line after a preceding line, which is
        // the comment line that save writes first.
        EXPECT_NE(readFile(target).find("\na=2\n"), std::string::npos);
        // Only the target itself may remain in real; a temporary made beside the final file and
        // not renamed over it would show here.
        EXPECT_EQ(namesIn(dir.path() / "real"), std::vector<std::string>{"Stored.properties"});
        // A second store reading through the same link confirms that the file the chain resolves
        // to holds the saved value.
        PreferenceStore reread(file.string());
        reread.load();
        EXPECT_EQ(reread.getInt("a"), 2);
    }
}

TEST(PreferenceStoreTest, SaveWithoutRoomForATemporaryRewritesTheFileInPlace) {
    test::TempDir dir;
    // No temporary name fits beside a file whose own name is this long, not even for root.
    const std::string longName = std::string(240, 'P') + ".properties";
    // 240 'P's plus ".properties" is 251 characters. Adding ".tmp" and six more characters passes
    // the usual 255-byte name limit, so save has to write the existing file directly.
    const fs::path file = dir.path() / longName;
    // The old text is longer than the new, so an in-place rewrite must truncate. The check below
    // expects exactly two lines, the comment and a=2, with nothing left of old.long.key.
    writeFile(file, "a=1\nold.long.key=" + std::string(200, 'x') + "\n");
    ::chmod(file.c_str(), 0640);
    PreferenceStore store(file.string());
    store.setValue("a", 2);
    store.save();
    EXPECT_FALSE(store.needsSaving());
    auto lines = splitLines(readFile(file));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "a=2");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Rewriting in place keeps the mode 0640 set above, and the folder listing shows that no stray
    // temporary was made.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{longName});

    // Without a file to write over, the save fails.
    const fs::path missing = dir.path() / (std::string(240, 'Q') + ".properties");
    PreferenceStore absent(missing.string());
    absent.setValue("a", 1);
    EXPECT_THROW(absent.save(), util::IoError);
    EXPECT_TRUE(absent.needsSaving());
    EXPECT_FALSE(fs::exists(missing));

    // A folder closed to writing: only holds for a user other than root.
    if (::geteuid() != 0) {
        const fs::path closed = dir.path() / "closed";
        fs::create_directory(closed);
        writeFile(closed / "Preferences.properties", "a=1\n");
        ::chmod(closed.c_str(), 0500);
        PreferenceStore inClosed((closed / "Preferences.properties").string());
        inClosed.setValue("a", 3);
        EXPECT_NO_THROW(inClosed.save());
        ::chmod(closed.c_str(), 0700);
        EXPECT_NE(readFile(closed / "Preferences.properties").find("\na=3\n"), std::string::npos);
    }
}

TEST(PreferenceStoreTest, SaveRemovesTemporariesLeftByInterruptedSaves) {
    test::TempDir dir;
    const fs::path file = dir.path() / "Preferences.properties";
    writeFile(file, "a=1\n");
    // Temporaries count as stale only when they are regular files named after this file plus
    // ".tmp" and exactly six letters or digits, the shape mkstemp's XXXXXX produces.
    const std::vector<std::string> stale = {"Preferences.properties.tmpAb3xZ9",
                                            "Preferences.properties.tmp000000"};
    std::vector<std::string> kept = {
        "Preferences.properties",
        "Preferences.properties.tmpAb3xZ",    // too short
        "Preferences.properties.tmpAb3xZ99",  // too long
        "Preferences.properties.tmpAb-xZ9",   // not a mkstemp character
        "Other.properties.tmpAb3xZ9",         // another file's
        "Preferences.properties.tmpDir123",   // a folder
        "Preferences.properties.tmpLnk123",   // a link
        "keep.txt",                           // what the link names
    };
    for (const auto& name : stale) {
        writeFile(dir.path() / name, std::string(1000, 'z'));
    }
    for (const auto& name : kept) {
        if (name == "Preferences.properties.tmpDir123") {
            fs::create_directory(dir.path() / name);
        } else if (name == "Preferences.properties.tmpLnk123") {
            // The link's target keep.txt must survive, which shows that save removes neither the
            // link nor what it names.
            fs::create_symlink("keep.txt", dir.path() / name);
        } else if (name != "Preferences.properties") {
            writeFile(dir.path() / name, "x");
        }
    }
    // Another user's file: can only be made by root.
    const std::string foreign = "Preferences.properties.tmpFor123";
    writeFile(dir.path() / foreign, "x");
    // Giving the file an owner id 4242 above the current one only succeeds for root. When it does,
    // the file must be kept as another user's; otherwise it is removed so the expected list still
    // matches.
    if (::chown((dir.path() / foreign).c_str(), ::geteuid() + 4242, ::getegid()) == 0) {
        kept.push_back(foreign);
    } else {
        fs::remove(dir.path() / foreign);
    }
    std::sort(kept.begin(), kept.end());

    PreferenceStore store(file.string());
    store.setValue("a", 2);
    store.save();
    // After the save the folder must hold exactly the kept names, with both stale temporaries
    // gone.
    EXPECT_EQ(namesIn(dir.path()), kept);
    EXPECT_EQ(readFile(dir.path() / "keep.txt"), "x");
}

}  // namespace
}  // namespace dunmerrow::lib::persistance
