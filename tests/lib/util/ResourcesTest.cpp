#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lib/util/Resources.h"
#include "support/TempDir.h"

namespace dunmerrow::lib::util {
namespace {

namespace fs = std::filesystem;

// Runs in a working directory of its own and goes back afterwards.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const fs::path& folder) : previous_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingDirectory() { fs::current_path(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    fs::path previous_;
};

// Test programs run from the build tree, whose data folder is the executable's folder.
TEST(ResourcesTest, FoldersAreFoundInTheWorkingDirectoryFirstThenInTheDataFolder) {
    const fs::path data = Resources::dataFolder();
    ASSERT_TRUE(fs::is_directory(data / "resources")) << data;
    test::TempDir temp;
    WorkingDirectory cwd(temp.path());

    EXPECT_EQ(Resources::locateFolder("resources/"), (data / "resources/").string());
    EXPECT_EQ(Resources::locateFolder("nosuchfolder/"), "nosuchfolder/");
    EXPECT_EQ(Resources::locateFolder("/absolute/elsewhere/"), "/absolute/elsewhere/");
    EXPECT_EQ(Resources::locateFolder(""), "");

    fs::create_directory(temp.path() / "resources");
    EXPECT_EQ(Resources::locateFolder("resources/"), "resources/");
}

}  // namespace
}  // namespace dunmerrow::lib::util
