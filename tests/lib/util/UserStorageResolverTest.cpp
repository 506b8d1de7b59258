/*
 * Checks how the resolver picks the user storage folder. It tries XDG_CONFIG_HOME, or ~/.config
 * when that is unset, empty or relative, and then the user.home property. It settles on the first
 * candidate under which the application sub-folder exists or can be made, and falls back to ./
 * when none works. The fixture redirects both inputs into a temporary folder and restores them
 * afterwards. Debug and info lines are compared exactly, as a trace of which candidates were
 * tried.
 */
#include "lib/util/UserStorageResolver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "lib/util/SystemProperties.h"
#include "support/MemoryAppender.h"
#include "support/TempDir.h"

namespace dunmerrow::lib::util {
namespace {

namespace fs = std::filesystem;

// Points XDG_CONFIG_HOME and the "user.home" property elsewhere for one test and restores both.
class UserStorageResolverTest : public ::testing::Test {
protected:
    // An unset variable stays nullopt, so TearDown unsets it again rather than setting it to an
    // empty string.
    void SetUp() override {
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) {
            savedXdg_ = xdg;
        }
        savedHome_ = SystemProperties::getProperty("user.home");
    }

    void TearDown() override {
        if (savedXdg_) {
            ::setenv("XDG_CONFIG_HOME", savedXdg_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        if (savedHome_) {
            SystemProperties::setProperty("user.home", *savedHome_);
        } else {
            SystemProperties::clearProperty("user.home");
        }
    }

    // "$" in a path stands for the temporary folder.
    std::string at(const std::string& path) const {
        // Only the first $ is replaced; each case path holds at most one.
        std::string result = path;
        if (auto dollar = result.find('$'); dollar != std::string::npos) {
            result.replace(dollar, 1, dir_.path().string());
        }
        return result;
    }

    test::TempDir dir_;

private:
    std::optional<std::string> savedXdg_;
    std::optional<std::string> savedHome_;
};

struct Case {
    const char* name;
    std::optional<std::string> xdg;       // nullopt: unset
    std::string home;                     // the "user.home" property
    std::vector<std::string> folders;     // made before resolving
    std::vector<std::string> files;       // plain files made before resolving
    std::string expected;                 // the resolved folder
    std::vector<std::string> debugLines;  // every debug message, in order
};

TEST_F(UserStorageResolverTest, ResolvesTheFirstCandidateThatYieldsAFolder) {
    // Each case shows one rule of the search. A missing sub-folder is created, and an existing one
    // is accepted, even if it is a plain file. When creation under a plain file fails, the search
    // moves on. A missing candidate is skipped with no Create line, and only the sub-folder itself
    // is made, never a missing parent ($/a/b).
    const std::vector<Case> cases = {
        {"application data folder without the sub-folder",
         "$/home/.cfg",
         "$/home",
         {"$/home", "$/home/.cfg"},
         {},
         "$/home/.cfg/Maravane/",
         {"candiatePath[$/home/.cfg]", "Create successfull for fullPath[$/home/.cfg/Maravane]"}},
        {"empty XDG_CONFIG_HOME means ~/.config",
         "",
         "$/home",
         {"$/home", "$/home/.config", "$/home/.config/Maravane"},
         {},
         "$/home/.config/Maravane/",
         {"candiatePath[$/home/.config]", "Already exists fullPath[$/home/.config/Maravane]"}},
        {"no application data folder: the home folder",
         std::nullopt,
         "$/home",
         {"$/home"},
         {},
         "$/home/Maravane/",
         {"candiatePath[$/home/.config]", "candiatePath[$/home]",
          "Create successfull for fullPath[$/home/Maravane]"}},
        {"a plain file is accepted as the folder",
         std::nullopt,
         "$/home",
         {"$/home", "$/home/.config"},
         {"$/home/.config/Maravane"},
         "$/home/.config/Maravane/",
         {"candiatePath[$/home/.config]", "Already exists fullPath[$/home/.config/Maravane]"}},
        {"creation fails under a plain file: next candidate",
         "$/home/cfgfile",
         "$/home",
         {"$/home"},
         {"$/home/cfgfile"},
         "$/home/Maravane/",
         {"candiatePath[$/home/cfgfile]", "Create failed for fullPath[$/home/cfgfile/Maravane]",
          "candiatePath[$/home]", "Create successfull for fullPath[$/home/Maravane]"}},
        {"missing home: the working folder",
         std::nullopt,
         "$/nohome",
         {},
         {},
         "./",
         {"candiatePath[$/nohome/.config]", "candiatePath[$/nohome]"}},
        {"only one folder level is made",
         "$/a/b",
         "$/nohome",
         {"$/a"},
         {},
         "./",
         {"candiatePath[$/a/b]", "candiatePath[$/nohome]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing $/home and $/a resets the tree between cases. $/nohome is never made, and the
        // checks after the loop confirm that no case created $/a/b or $/nohome.
        fs::remove_all(at("$/home"));
        fs::remove_all(at("$/a"));
        for (const auto& folder : c.folders) {
            fs::create_directories(at(folder));
        }
        for (const auto& file : c.files) {
            std::ofstream(at(file)) << "x";
        }
        if (c.xdg) {
            ::setenv("XDG_CONFIG_HOME", at(*c.xdg).c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        SystemProperties::setProperty("user.home", at(c.home));

        test::LogCapture capture;
        UserStorageResolver resolver("Maravane");
        // The resolved path ends in a slash, while the debug lines name the folder without one.
        EXPECT_EQ(resolver.getUserApplicationPath(), at(c.expected));
        EXPECT_EQ(resolver.getAppSubDir(), "Maravane");
        EXPECT_EQ(resolver.toString(),
                  "UserStorageResolver[ userApplicationPath[" + at(c.expected) + "]]");
        std::vector<std::string> expectedDebug;
        for (const auto& line : c.debugLines) {
            expectedDebug.push_back(at(line));
        }
        EXPECT_EQ(capture.messages("DEBUG"), expectedDebug);
        EXPECT_EQ(capture.messages("INFO"),
                  std::vector<std::string>{"User storage directory[" + at(c.expected) + "]"});
        // The ./ fallback is skipped here. parent_path of a path with a trailing slash is the
        // folder itself, so this checks that the resolved folder exists.
        if (c.expected != "./") {
            EXPECT_TRUE(fs::exists(fs::path(at(c.expected)).parent_path()));
        }
    }
    EXPECT_FALSE(fs::exists(at("$/a/b")));
    EXPECT_FALSE(fs::exists(at("$/nohome")));
}

// A relative XDG_CONFIG_HOME is ignored even when it names a folder from the working folder.
TEST_F(UserStorageResolverTest, RelativeConfigHomeIsIgnored) {
    fs::create_directories(at("$/home/.config"));
    fs::create_directories(at("$/relative"));
    // Taken relative to the current working folder, this value names a real folder, so the test
    // only passes if the resolver rejects relative values outright.
    const std::string relative = fs::relative(at("$/relative"), fs::current_path()).string();
    ASSERT_FALSE(relative.empty());
    ASSERT_NE(relative.front(), '/');
    ::setenv("XDG_CONFIG_HOME", relative.c_str(), 1);
    SystemProperties::setProperty("user.home", at("$/home"));
    UserStorageResolver resolver("Maravane");
    // The search goes on as if the variable were unset, and nothing is created under the relative
    // folder.
    EXPECT_EQ(resolver.getUserApplicationPath(), at("$/home/.config/Maravane/"));
    EXPECT_FALSE(fs::exists(at("$/relative/Maravane")));
}

}  // namespace
}  // namespace dunmerrow::lib::util
