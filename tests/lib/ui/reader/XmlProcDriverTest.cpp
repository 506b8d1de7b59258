/*
 * Tests XmlProcDriver, the contents builder. It reads HTML pages from an input folder, writes
 * anchored copies of them to an output folder, and adds two index files: contentHeadings.xml for
 * the heading tree and contentRefList.xml for the help targets. Most tests call
 * XmlProcDriver::main in-process through run, which collects the exit status and both streams as
 * strings. Two tests start the built program named by CONTENTS_BUILDER through the shell, to see
 * its real exit status. The results are compared with expected fixture files and read back with
 * ContentsTable and ContentRefProviderImpl, so the builder's output stays readable by those
 * readers.
 */
#include "lib/ui/reader/preprocess/XmlProcDriver.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "lib/ui/reader/ContentRefProviderImpl.h"
#include "lib/ui/reader/ContentsTable.h"
#include "lib/ui/reader/preprocess/HtmlHeadingParser.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"

namespace dunmerrow::lib::ui::reader::preprocess {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

const fs::path FIXTURES = READER_FIXTURES;

// The search resumes after each inserted text, so a replacement that contains from is not expanded
// again. For example, replacing "a" with "aa" in "a" gives "aa" and stops.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Lists only the top level of the folder, and counts sub-folders as well as files.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

RunResult run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    // main returns its status instead of exiting, so a failure can be checked in the same process.
    const int status = XmlProcDriver::main(args, out, err);
    return {status, out.str(), err.str()};
}

// Heading tree as "level|text|anchor|file" lines, depth first.
void flatten(const ContentHeading& heading, std::vector<std::string>& lines) {
    for (const auto& child : heading.getChildHeadings()) {
        // Dereferences all three optional texts, so every heading below the root must have them
        // set.
        lines.push_back(std::to_string(child->getLevel()) + "|" + *child->getHeadingText() + "|" +
                        *child->getAnchorName() + "|" + *child->getDocumentFileName());
        flatten(*child, lines);
    }
}

TEST(XmlProcDriverTest, BuildsAnchoredPagesAndIndexFilesThatTheReadersReadBack) {
    test::TempDir output;
    const fs::path input = FIXTURES / "pages";

    // A third argument is accepted and has no effect.
    const RunResult result = run({input.string(), output.path().string(), "ignored"});

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The expected progress text holds @IN@ and @OUT@ where the temporary paths go.
    const std::string expectedProgress = replaceAll(
        replaceAll(readFile(FIXTURES / "expected" / "progress.txt"), "@IN@", input.string()),
        "@OUT@", output.path().string());
    EXPECT_EQ(result.out, expectedProgress);

    // Only the lower-case .htm/.html files are pages; nothing else is copied.
    const std::set<std::string> written = namesIn(output.path());
    EXPECT_EQ(written, (std::set<std::string>{"a-start.html", "b-rest.htm", "c-notes.html",
                                              "contentHeadings.xml", "contentRefList.xml"}));
    for (const std::string& name : written) {
        // Each output file must equal its expected fixture byte for byte.
        EXPECT_EQ(readFile(output.path() / name), readFile(FIXTURES / "expected" / name)) << name;
    }

    ContentsTable table((output.path() / "contentHeadings.xml").string());
    std::vector<std::string> headings;
    flatten(*table.getRootHeading(), headings);
    // An anchor joins the parent's anchor to the heading's own letters and digits. For example,
    // "Step 1: unpack & run" under GettingStartedInstalling becomes
    // GettingStartedInstallingStep1unpackrun. "...?!" yields nothing of its own, so it keeps its
    // parent's GettingStarted, and two headings with the same text get the same anchor.
    EXPECT_EQ(headings,
              (std::vector<std::string>{
                  "1|Getting Started|GettingStarted|a-start.html",
                  "2|Installing|GettingStartedInstalling|a-start.html",
                  "2|Installing|GettingStartedInstalling|a-start.html",
                  "3|Step 1: unpack & run|GettingStartedInstallingStep1unpackrun|a-start.html",
                  "2|...?!|GettingStarted|a-start.html",
                  "2|tour|GettingStartedtour|a-start.html",
                  "3|Under the tour|GettingStartedtourUnderthetour|a-start.html",
                  "1|Rest <breaks>|Restbreaks|b-rest.htm",
                  "2|Caf\xC3\xA9 pause|RestbreaksCaf\xC3\xA9pause|b-rest.htm",
                  "1|Micro|Micro|b-rest.htm",
                  "2|Settings|MicroSettings|b-rest.htm",
                  "3|Details|MicroSettingsDetails|b-rest.htm",
              }));

    ContentRefProviderImpl targets((output.path() / "contentRefList.xml").string());
    // Each target name maps to the page it appears in, including EmptyHref.
    for (const auto& [name, page] : std::vector<std::pair<std::string, std::string>>{
             {"ApplicationWindow", "a-start.html"},
             {"EmptyHref", "a-start.html"},
             {"RestType.RestDialog", "b-rest.htm"},
             {"PreferencePage.GeneralPreferencePage", "c-notes.html"}}) {
        auto target = targets.getContentRef(name);
        ASSERT_NE(target, nullptr) << name;
        EXPECT_EQ(target->getDocumentFileName(), page);
    }
    EXPECT_EQ(targets.getContentRef("NotATarget"), nullptr);
}

// Every failure ends the run with status 1 and the error on the error stream; the index files
// are not written and the input folder is left as it was.
TEST(XmlProcDriverTest, FailuresEndTheRunWithStatusOne) {
    test::TempDir dir;
    const fs::path in = dir.path() / "in";
    const fs::path out = dir.path() / "out";
    struct Case {
        const char* label;
        std::map<std::string, std::string> pages;
        std::vector<std::string> args;
        std::string message;
        std::set<std::string> outputAfter;
    };
    const std::string IN = in.string();
    const std::string OUT = out.string();
    // Each case lists the pages to create, the arguments, a part of the expected error, and the
    // output names left afterwards. Folder identity is judged on resolved paths, so a trailing
    // "/", a ".." path and a symlink all count as the input folder. A missing input is reported
    // even when the output path lies below it. A heading level may rise by only one: an h3
    // straight after an h1 fails, and so does a page whose first heading is an h2. In the two
    // cases where a later page fails, a.html has already been copied when the run stops.
    const std::vector<Case> cases = {
        {"no arguments", {}, {}, "Index 0 out of bounds for length 0", {}},
        {"one argument", {}, {IN}, "Index 1 out of bounds for length 1", {}},
        {"equal names", {}, {IN, IN}, "Directories not unique", {}},
        {"trailing separator", {}, {IN + "/", IN}, "Directories not unique", {}},
        {"dot-dot spelling", {}, {IN, OUT + "/../in"}, "Directories not unique", {}},
        {"link to the input",
         {},
         {IN, (dir.path() / "link").string()},
         "Directories not unique",
         {}},
        {"output inside input",
         {},
         {IN, IN + "/sub"},
         "Output directory lies inside input directory",
         {}},
        {"missing input",
         {},
         {(dir.path() / "none").string(), OUT},
         "Input directory does not exist",
         {}},
        {"missing input with the output below it",
         {},
         {(dir.path() / "none").string(), (dir.path() / "none" / "out").string()},
         "Input directory does not exist",
         {}},
        {"missing output",
         {},
         {IN, (dir.path() / "none").string()},
         "Output directory does not exist",
         {}},
        {"level skipped",
         {{"p.html", "<html><h1>A</h1><h3>C</h3></html>"}},
         {IN, OUT},
         "IllegalStateError: headingLevel[3] inconsistent with currentHeading[ContentHeading[ "
         "headingText[A] anchorName[A] level[1] documentFileName[p.html]]",
         {}},
        {"page starting with h2",
         {{"p.html", "<html><h2>B</h2></html>"}},
         {IN, OUT},
         "IllegalStateError: headingLevel[2] inconsistent with currentHeading[ContentHeading[ "
         "headingText[null] anchorName[null] level[0] documentFileName[null]]",
         {}},
        {"top-level heading without letters",
         {{"p.html", "<html><h1>?!</h1></html>"}},
         {IN, OUT},
         "IllegalArgumentError: anchorName",
         {}},
        {"heading whose first text is white space",
         {{"p.html", "<html><h1>A</h1><h2>\n  <em>Details</em></h2></html>"}},
         {IN, OUT},
         "IllegalArgumentError: headingText: first text of heading[h2] in file[p.html] is only "
         "white space",
         {}},
        {"top-level heading of a single space",
         {{"p.html", "<html><h1> </h1></html>"}},
         {IN, OUT},
         "heading[h1] in file[p.html] is only white space",
         {}},
        {"duplicate named anchor",
         {{"a.html", "<html><a name='X'/></html>"}, {"b.html", "<html><a name='X'/></html>"}},
         {IN, OUT},
         "IllegalArgumentError: Anchor name[X] already exists in file[a.html] duplicate found "
         "in [b.html]",
         {"a.html"}},
        {"entity that the page's document type does not declare",
         {{"p.html",
           "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"x.dtd\">\n"
           "<html><h1>Caf&eacute;&bogus;</h1></html>"}},
         {IN, OUT},
         "p.html:2:29: entity 'bogus' not found",
         {}},
        {"page not well-formed",
         {{"a.html", "<html><h1>A</h1></html>"}, {"b.html", "<html><p></html>"}},
         {IN, OUT},
         "b.html:1:",
         {"a.html"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a fresh input folder with an empty "sub", an empty output folder,
        // and a symlink pointing at the input.
        fs::remove_all(in);
        fs::remove_all(out);
        fs::remove(dir.path() / "link");
        fs::create_directories(in / "sub");
        fs::create_directories(out);
        fs::create_directory_symlink(in, dir.path() / "link");
        for (const auto& [name, text] : c.pages) {
            writeFile(in / name, text);
        }
        std::set<std::string> inputBefore = namesIn(in);

        const RunResult result = run(c.args);

        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Errors raised from the program's own code, which needs both folder arguments, are
        // followed by a stack trace with "\n\tat " lines.
        if (c.args.size() >= 2) {
            // The stack trace of the program's own errors follows the error line.
            EXPECT_NE(result.err.find("\n\tat "), std::string::npos) << result.err;
        }
        // Only the pages copied before the failure remain; the index files are never written after
        // an error.
        EXPECT_EQ(namesIn(out), c.outputAfter);
        EXPECT_EQ(namesIn(in), inputBefore);
    }
}

TEST(XmlProcDriverTest, AnchorTextKeepsUnicodeLettersAndDigitsOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Getting Started", "GettingStarted"},
        {"Step 1: unpack & run", "Step1unpackrun"},
        {"a_b-c.d/e", "abcde"},
        {"\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xAE \xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1",  // Greek
         "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xAE\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1"},
        {"\xE6\x97\xA5\xE6\x9C\xAC \xE8\xAA\x9E", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"\xD9\xA3 x", "\xD9\xA3x"},         // Arabic-Indic digit three
        {"\xC2\xBD \xE2\x85\xA0", ""},       // a fraction and a Roman numeral: no digits
        {"\xC2\xA0...?! \xE2\x80\x94", ""},  // no-break space, punctuation, dash
        {"", ""},
    };
    for (const auto& [text, anchor] : cases) {
        // Only letters and digits are kept, in any script. Spaces, punctuation and underscores are
        // dropped, so empty or symbol-only text gives an empty anchor.
        EXPECT_EQ(HtmlHeadingParser::convertHeadingToAnchor(text), anchor) << text;
    }
}

TEST(XmlProcDriverTest, FileFilterIsCaseSensitive) {
    for (const auto& [name, accepted] :
         std::vector<std::pair<std::string, bool>>{{"a.html", true},
                                                   {"a.htm", true},
                                                   {".html", true},
                                                   {"a.HTML", false},
                                                   {"a.Htm", false},
                                                   {"a.html.bak", false},
                                                   {"a.xhtml", false},
                                                   {"ahtml", false}}) {
        // A name is accepted only if it ends exactly in lower-case ".html" or ".htm"; that suffix
        // alone, ".html", also counts.
        EXPECT_EQ(XmlProcDriver::acceptsFileName(name), accepted) << name;
    }
}

TEST(XmlProcDriverTest, CommandLineProgramExitStatus) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "in");
    fs::create_directories(dir.path() / "out");
    writeFile(dir.path() / "in" / "p.html", "<html><h1>Only</h1></html>");
    // The build supplies the program's path. Paths are wrapped in single quotes for the shell, and
    // all output is discarded.
    const std::string program = CONTENTS_BUILDER;
    const std::string quiet = " >/dev/null 2>&1";

    const int ok = std::system(("'" + program + "' '" + (dir.path() / "in").string() + "' '" +
                                (dir.path() / "out").string() + "'" + quiet)
                                   .c_str());
    // With only the input folder given, the program must exit with status 1.
    const int failed =
        std::system(("'" + program + "' '" + (dir.path() / "in").string() + "'" + quiet).c_str());

    // std::system returns a wait status, so the exit code is read only after WIFEXITED confirms a
    // normal exit.
    ASSERT_TRUE(WIFEXITED(ok));
    EXPECT_EQ(WEXITSTATUS(ok), 0);
    EXPECT_TRUE(fs::exists(dir.path() / "out" / "contentHeadings.xml"));
    ASSERT_TRUE(WIFEXITED(failed));
    EXPECT_EQ(WEXITSTATUS(failed), 1);
}

// A page nested deeper than the builder's walks can go ends the run with an error naming the
// page, not with a crash.
TEST(XmlProcDriverTest, DeeplyNestedPageFailsTheRun) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "in");
    fs::create_directories(dir.path() / "out");
    std::string page = "<html>";
    // 55000 nested div elements, far past the limit of 1000 levels the builder reports.
    for (int i = 0; i < 55000; ++i) {
        page += "<div>";
    }
    page += "<h1>Deep</h1>";
    for (int i = 0; i < 55000; ++i) {
        page += "</div>";
    }
    writeFile(dir.path() / "in" / "deep.html", page + "</html>");
    const fs::path errors = dir.path() / "err.txt";

    std::string command = "'";
    command += CONTENTS_BUILDER;
    command += "' '" + (dir.path() / "in").string() + "' '" + (dir.path() / "out").string();
    // The error stream goes to a file so the message naming the page can be checked.
    command += "' >/dev/null 2>'" + errors.string() + "'";

    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string message = readFile(errors);
    EXPECT_NE(message.find("deep.html:1:"), std::string::npos) << message;
    EXPECT_NE(message.find("elements nested deeper than 1000 levels"), std::string::npos)
        << message;
    // The run stopped on the only page, so no output file was written.
    EXPECT_TRUE(namesIn(dir.path() / "out").empty());
}

}  // namespace
}  // namespace dunmerrow::lib::ui::reader::preprocess
