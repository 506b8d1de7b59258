// The facade in processes of its own: library loading and fallback, missing exports,
// the single-instance claim between processes, and life without a display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "XSupport.h"
#include "lib/util/Resources.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using dunmerrow::test::ChildProcess;

fs::path binFolder() {
    return dunmerrow::lib::util::Resources::executableFolder();
}

std::vector<std::string> probe(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment = {}) {
    std::vector<std::string> argv{(binFolder() / "maravane_native_probe").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess child(argv, environment);
    child.closeInput();
    auto lines = child.readAll();
    EXPECT_EQ(0, child.wait()) << "the probe did not end normally";
    return lines;
}

std::string libraryPath(const fs::path& folder) {
    return "-Dmaravane.nativeLibraryPath=" + folder.string();
}

TEST(FacadeProcessTest, LoadsOndrakeElseFelspar) {
    dunmerrow::test::TempDir onlyFelspar;
    fs::create_symlink(binFolder() / "libFelspar.so", onlyFelspar.path() / "libFelspar.so");
    dunmerrow::test::TempDir brokenOndrake;
    std::ofstream(brokenOndrake.path() / "libOndrake.so") << "not a shared library";
    fs::create_symlink(binFolder() / "libFelspar.so", brokenOndrake.path() / "libFelspar.so");
    dunmerrow::test::TempDir empty;

    struct Case {
        std::vector<std::string> arguments;
        std::string tagOrError;
    };
    const Case cases[] = {
        {{"version"}, "[2000]"},
        {{libraryPath(binFolder()), "version"}, "[2000]"},
        {{libraryPath(onlyFelspar.path()), "version"}, "[98]"},
        {{libraryPath(brokenOndrake.path()), "version"}, "[98]"},
        {{libraryPath(empty.path()), "version"}, "error UnsatisfiedLinkError"},
    };
    for (const Case& c : cases) {
        auto lines = probe(c.arguments);
        ASSERT_EQ(1u, lines.size()) << c.arguments.front();
        EXPECT_TRUE(lines[0].ends_with(c.tagOrError)) << lines[0];
    }
}

// Ondrake counts input through the display's screen-saver extension; on a display
// without it the hook build must serve, or no input would ever be seen.
TEST(FacadeProcessTest, DisplayWithoutTheLastInputServiceLoadsFelspar) {
    ChildProcess server({"/usr/bin/Xvfb", "-displayfd", "1", "-extension", "MIT-SCREEN-SAVER",
                         "-screen", "0", "320x240x24", "-nolisten", "tcp"},
                        {});
    auto number = server.readLine();
    ASSERT_TRUE(number.has_value() && !number->empty()) << "Xvfb did not start";
    const std::string display = "DISPLAY=:" + *number;

    auto lines = probe({"version", "stamp"}, {display});
    auto withService = probe({"version"});
    server.terminate();
    ASSERT_EQ(2u, lines.size());
    EXPECT_TRUE(lines[0].ends_with("[98]")) << lines[0];
    EXPECT_EQ("stamp 0", lines[1]);  // the hooks count from the first reading on
    ASSERT_EQ(1u, withService.size());
    EXPECT_TRUE(withService[0].ends_with("[2000]")) << withService[0];
}

TEST(FacadeProcessTest, NoLibraryFailsEveryCallUntilOneLoads) {
    dunmerrow::test::TempDir empty;
    auto lines = probe({libraryPath(empty.path()), "version", "stamp", "claim:x"});
    EXPECT_EQ((std::vector<std::string>{"version error UnsatisfiedLinkError",
                                        "stamp error UnsatisfiedLinkError",
                                        "claim:x error UnsatisfiedLinkError"}),
              lines);
}

TEST(FacadeProcessTest, MissingExportFailsThatCallOnlyAndEveryTime) {
    auto lines = probe(
        {libraryPath(binFolder() / "partial"), "screensaver", "version", "stamp", "screensaver"});
    EXPECT_EQ((std::vector<std::string>{"screensaver error UnsatisfiedLinkError", "version Partial",
                                        "stamp 42", "screensaver error UnsatisfiedLinkError"}),
              lines);
}

TEST(FacadeProcessTest, WithoutADisplayEveryCallAnswersNothing) {
    const char* builds[] = {"Ondrake", "Felspar"};
    for (const char* build : builds) {
        dunmerrow::test::TempDir folder;
        fs::create_symlink(binFolder() / (std::string("lib") + build + ".so"),
                           folder.path() / (std::string("lib") + build + ".so"));
        auto lines = probe({libraryPath(folder.path()), "hwnd:Maravane", "screensaver", "stamp",
                            "stamp", "ontop:Maravane", "alwaysontop:4194305"},
                           {"DISPLAY"});
        EXPECT_EQ(
            (std::vector<std::string>{"hwnd:Maravane 0", "screensaver 0", "stamp 0", "stamp 0",
                                      "ontop:Maravane done", "alwaysontop:4194305 done"}),
            lines)
            << build;
    }
}

TEST(FacadeProcessTest, SingleInstanceClaimHoldsUntilItsProcessEnds) {
    dunmerrow::test::TempDir runtime;
    const std::string runtimeDir = "XDG_RUNTIME_DIR=" + runtime.path().string();
    const std::string name = "Maravane";
    std::vector<std::string> holder{(binFolder() / "maravane_native_probe").string(),
                                    "claim:" + name, "hold"};
    {
        ChildProcess first(holder, {runtimeDir});
        ASSERT_EQ("claim:" + name + " 1", first.readLine().value_or("none"));
        EXPECT_EQ(std::vector<std::string>{"claim:" + name + " 0"},
                  probe({"claim:" + name}, {runtimeDir}));
        // Without a display the claim works all the same.
        EXPECT_EQ(std::vector<std::string>{"claim:" + name + " 0"},
                  probe({"claim:" + name}, {runtimeDir, "DISPLAY"}));
        first.closeInput();
        EXPECT_EQ("hold released", first.readLine().value_or("none"));
        EXPECT_EQ(0, first.wait());
    }
    EXPECT_EQ(std::vector<std::string>{"claim:" + name + " 1"},
              probe({"claim:" + name}, {runtimeDir}));
}

// Many processes claim one name together; exactly one wins.
TEST(FacadeProcessTest, SimultaneousClaimsHaveOneWinner) {
    dunmerrow::test::TempDir runtime;
    const std::string name = "Maravane";
    std::vector<std::unique_ptr<ChildProcess>> claimants;
    for (int i = 0; i < 6; ++i) {
        claimants.push_back(std::make_unique<ChildProcess>(
            std::vector<std::string>{(binFolder() / "maravane_native_probe").string(),
                                     "claim:" + name, "hold"},
            std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtime.path().string()}));
    }
    int winners = 0;
    for (auto& claimant : claimants) {
        winners += claimant->readLine() == "claim:" + name + " 1" ? 1 : 0;
    }
    EXPECT_EQ(1, winners);
    claimants.clear();  // the holders end before their runtime folder goes
}

}  // namespace
