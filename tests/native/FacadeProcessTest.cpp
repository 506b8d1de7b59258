// The facade in processes of its own: library loading and fallback, missing exports,
// the single-instance claim between processes, and life without a display.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "XSupport.h"
#include "lib/util/Resources.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using dunmerrow::test::ChildProcess;

// The folder of the test executable, where the probe program and the built libraries sit.
fs::path binFolder() {
    return dunmerrow::lib::util::Resources::executableFolder();
}

// Runs the probe with the given arguments and extra environment entries and returns every line it
// printed; tests expect one line per command, in command order.
std::vector<std::string> probe(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment = {}) {
    std::vector<std::string> argv{(binFolder() / "maravane_native_probe").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess child(argv, environment);
    // Closing stdin first lets a command that waits on input, such as hold, end instead of
    // blocking readAll.
    child.closeInput();
    auto lines = child.readAll();
    // A nonzero exit is reported as a failure, but the lines are still returned for the checks
    // that follow.
    EXPECT_EQ(0, child.wait()) << "the probe did not end normally";
    return lines;
}

std::string libraryPath(const fs::path& folder) {
    // Passed as the probe's first argument to choose the folder the libraries are loaded from.
    return "-Dmaravane.nativeLibraryPath=" + folder.string();
}

TEST(FacadeProcessTest, LoadsOndrakeElseFelspar) {
    // Three folders are prepared: one with only the Felspar library, one whose Ondrake file is
    // plain text beside a working Felspar, and one that is empty.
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
    // The version line ends in a tag: [2000] where the real Ondrake loads, and [98] whenever only
    // Felspar can, including after the unloadable Ondrake file is passed over. With neither, the
    // call fails with UnsatisfiedLinkError.
    const Case cases[] = {
        {{"version"}, "[2000]"},
        {{libraryPath(binFolder()), "version"}, "[2000]"},
        {{libraryPath(onlyFelspar.path()), "version"}, "[98]"},
        {{libraryPath(brokenOndrake.path()), "version"}, "[98]"},
        {{libraryPath(empty.path()), "version"}, "error UnsatisfiedLinkError"},
    };
    for (const Case& c : cases) {
        auto lines = probe(c.arguments);
        // One command must give exactly one line; the first argument names the case on failure.
        ASSERT_EQ(1u, lines.size()) << c.arguments.front();
        EXPECT_TRUE(lines[0].ends_with(c.tagOrError)) << lines[0];
    }
}

// Ondrake counts input through the display's screen-saver extension; on a display
// without it the hook build must serve, or no input would ever be seen.
TEST(FacadeProcessTest, DisplayWithoutTheLastInputServiceLoadsFelspar) {
    // -displayfd 1 makes Xvfb print its display number on stdout once it is ready, and -extension
    // MIT-SCREEN-SAVER leaves that extension out, which is the condition under test.
    ChildProcess server({"/usr/bin/Xvfb", "-displayfd", "1", "-extension", "MIT-SCREEN-SAVER",
                         "-screen", "0", "320x240x24", "-nolisten", "tcp"},
                        {});
    auto number = server.readLine();
    ASSERT_TRUE(number.has_value() && !number->empty()) << "Xvfb did not start";
    const std::string display = "DISPLAY=:" + *number;

    // The probe on the stripped display must fall back to Felspar. The second probe runs in the
    // test's own environment and must load Ondrake.
    auto lines = probe({"version", "stamp"}, {display});
    auto withService = probe({"version"});
    // The server stops only after both probes have run.
    server.terminate();
    ASSERT_EQ(2u, lines.size());
    EXPECT_TRUE(lines[0].ends_with("[98]")) << lines[0];
    EXPECT_EQ("stamp 0", lines[1]);  // the hooks count from the first reading on
    ASSERT_EQ(1u, withService.size());
    EXPECT_TRUE(withService[0].ends_with("[2000]")) << withService[0];
}

TEST(FacadeProcessTest, NoLibraryFailsEveryCallUntilOneLoads) {
    dunmerrow::test::TempDir empty;
    // With no library, each command fails on its own, the probe goes on to the next, and it still
    // exits normally.
    auto lines = probe({libraryPath(empty.path()), "version", "stamp", "claim:x"});
    EXPECT_EQ((std::vector<std::string>{"version error UnsatisfiedLinkError",
                                        "stamp error UnsatisfiedLinkError",
                                        "claim:x error UnsatisfiedLinkError"}),
              lines);
}

TEST(FacadeProcessTest, MissingExportFailsThatCallOnlyAndEveryTime) {
    // The partial folder's library lacks the export used by screensaver. The calls in between
    // still answer from it, and the second screensaver fails as the first did.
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
        // Each folder holds one build only, so that build is the one loaded.
        fs::create_symlink(binFolder() / (std::string("lib") + build + ".so"),
                           folder.path() / (std::string("lib") + build + ".so"));
        // The bare DISPLAY entry, without '=', runs the probe without that variable; the queries
        // then answer 0 and the window commands still report done.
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
    // A temporary runtime folder keeps the lock file apart from the user's own runtime folder and
    // from other runs.
    dunmerrow::test::TempDir runtime;
    const std::string runtimeDir = "XDG_RUNTIME_DIR=" + runtime.path().string();
    const std::string name = "Maravane";
    // hold keeps the probe alive, with the claim held, until its stdin is closed.
    std::vector<std::string> holder{(binFolder() / "maravane_native_probe").string(),
                                    "claim:" + name, "hold"};
    {
        ChildProcess first(holder, {runtimeDir});
        // value_or turns a missing line into a plain mismatch instead of an access to an empty
        // optional.
        ASSERT_EQ("claim:" + name + " 1", first.readLine().value_or("none"));
        // A second process with the same runtime folder is refused while the first holds the name.
        EXPECT_EQ(std::vector<std::string>{"claim:" + name + " 0"},
                  probe({"claim:" + name}, {runtimeDir}));
        // Without a display the claim works all the same.
        EXPECT_EQ(std::vector<std::string>{"claim:" + name + " 0"},
                  probe({"claim:" + name}, {runtimeDir, "DISPLAY"}));
        // Closing stdin ends the hold; the holder prints its release line and exits with 0.
        first.closeInput();
        EXPECT_EQ("hold released", first.readLine().value_or("none"));
        EXPECT_EQ(0, first.wait());
    }
    // Once the holder has exited, the name can be claimed again.
    EXPECT_EQ(std::vector<std::string>{"claim:" + name + " 1"},
              probe({"claim:" + name}, {runtimeDir}));
}

// Many processes claim one name together; exactly one wins.
TEST(FacadeProcessTest, SimultaneousClaimsHaveOneWinner) {
    dunmerrow::test::TempDir runtime;
    const std::string name = "Maravane";
    std::vector<std::unique_ptr<ChildProcess>> claimants;
    // All six start before any output is read, so their claims overlap in time.
    for (int i = 0; i < 6; ++i) {
        claimants.push_back(std::make_unique<ChildProcess>(
            std::vector<std::string>{(binFolder() / "maravane_native_probe").string(),
                                     "claim:" + name, "hold"},
            std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtime.path().string()}));
    }
    int winners = 0;
    for (auto& claimant : claimants) {
        // Each holder prints one claim line and keeps holding, so no loser can win later during
        // this count.
        winners += claimant->readLine() == "claim:" + name + " 1" ? 1 : 0;
    }
    EXPECT_EQ(1, winners);
    claimants.clear();  // the holders end before their runtime folder goes
}

std::string privateFolderName() {
    // Built from the real user id, giving one folder per user.
    return "maravane-" + std::to_string(::getuid());
}

// Without a runtime folder the lock lives in a private folder of the user in $TMPDIR.
TEST(FacadeProcessTest, WithoutARuntimeFolderTheClaimLivesInAPrivateFolder) {
    dunmerrow::test::TempDir tmp;
    // The bare XDG_RUNTIME_DIR entry unsets it, so the lock has to go under TMPDIR.
    const std::vector<std::string> environment{"XDG_RUNTIME_DIR", "TMPDIR=" + tmp.path().string()};
    const std::string name = "Maravane";
    {
        ChildProcess first(
            {(binFolder() / "maravane_native_probe").string(), "claim:" + name, "hold"},
            environment);
        ASSERT_EQ("claim:" + name + " 1", first.readLine().value_or("none"));
        EXPECT_EQ(std::vector<std::string>{"claim:" + name + " 0"},
                  probe({"claim:" + name}, environment));
        first.closeInput();
        EXPECT_EQ("hold released", first.readLine().value_or("none"));
        EXPECT_EQ(0, first.wait());
    }
    EXPECT_EQ(std::vector<std::string>{"claim:" + name + " 1"},
              probe({"claim:" + name}, environment));
    const fs::path folder = tmp.path() / privateFolderName();
    struct stat info {};
    // lstat, not stat, so a link in place of the folder is seen as a link and fails the directory
    // check.
    ASSERT_EQ(0, ::lstat(folder.c_str(), &info));
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The permission bits must be exactly 0700, so only the owner may enter the folder.
    EXPECT_EQ(0700u, info.st_mode & 07777);
    EXPECT_TRUE(fs::is_regular_file(folder / ("maravane-mutex-" + name + ".lock")));
}

// A lock place another user could have prepared fails the claim and creates nothing.
TEST(FacadeProcessTest, UnsafeLockPlacesFailTheClaimAndCreateNothing) {
    const std::string name = "Maravane";
    const std::string lockFile = "maravane-mutex-" + name + ".lock";
    // Any user id other than the effective one serves; chown, where permitted, does not need an
    // account with that id to exist.
    const unsigned otherUser = ::geteuid() + 4242;
    struct Case {
        const char* what;
        bool runtime;  // true: XDG_RUNTIME_DIR is the folder; false: TMPDIR is
        // Prepares the folder; false when the condition cannot be made here.
        std::function<bool(const fs::path&)> prepare;
    };
    // Each case prepares the folder so that the probe must refuse the claim.
    const std::vector<Case> cases = {
        {"lock file is a link", true,
         [&](const fs::path& dir) {
             fs::create_directory(dir / "elsewhere");
             // The link points into elsewhere, which must still be empty after the claim, so
             // nothing was created through the link.
             fs::create_symlink(dir / "elsewhere" / "planted", dir / lockFile);
             return true;
         }},
        {"lock file of another user, open to all", true,
         [&](const fs::path& dir) {
             std::ofstream(dir / lockFile) << "";
             ::chmod((dir / lockFile).c_str(), 0666);
             // chown to another user needs privileges; without them it returns false and the case
             // is skipped.
             return ::chown((dir / lockFile).c_str(), otherUser, ::getegid()) == 0;
         }},
        {"lock file cannot be opened", true,
         [&](const fs::path& dir) {
             // A directory at the lock file's name cannot be opened as a file.
             fs::create_directory(dir / lockFile);
             return true;
         }},
        {"private folder is a link", false,
         [&](const fs::path& dir) {
             fs::create_directory(dir / "elsewhere");
             ::chmod((dir / "elsewhere").c_str(), 0700);
             // The link leads to a 0700 folder of this user, so the link alone is what makes the
             // place refused.
             fs::create_directory_symlink(dir / "elsewhere", dir / privateFolderName());
             return true;
         }},
        {"private folder of another user", false,
         [&](const fs::path& dir) {
             fs::create_directory(dir / privateFolderName());
             ::chmod((dir / privateFolderName()).c_str(), 0777);
             return ::chown((dir / privateFolderName()).c_str(), otherUser, ::getegid()) == 0;
         }},
        {"private folder open to others", false,
         [&](const fs::path& dir) {
             // Owned by this user but writable by all.
             fs::create_directory(dir / privateFolderName());
             ::chmod((dir / privateFolderName()).c_str(), 0777);
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dunmerrow::test::TempDir dir;
        if (!c.prepare(dir.path())) {
            // Making a file of another user needs root.
            std::cout << "skipped: " << c.what << " (cannot chown here)\n";
            continue;
        }
        // Runtime cases point XDG_RUNTIME_DIR at the folder. The others unset it and point TMPDIR
        // there, so the private folder is looked for under it.
        const std::vector<std::string> environment =
            c.runtime
                ? std::vector<std::string>{"XDG_RUNTIME_DIR=" + dir.path().string()}
                : std::vector<std::string>{"XDG_RUNTIME_DIR", "TMPDIR=" + dir.path().string()};
        EXPECT_EQ(std::vector<std::string>{"claim:" + name + " 0"},
                  probe({"claim:" + name}, environment));
        // Only the link cases create elsewhere.
        if (fs::exists(dir.path() / "elsewhere")) {
            EXPECT_TRUE(fs::is_empty(dir.path() / "elsewhere"));
        }
        // A private folder that is not a link must stay empty, so no lock file was made in it.
        if (!c.runtime && !fs::is_symlink(dir.path() / privateFolderName())) {
            EXPECT_TRUE(fs::is_empty(dir.path() / privateFolderName()));
        }
    }
}

}  // namespace
