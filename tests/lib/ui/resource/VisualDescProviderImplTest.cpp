/*
 * Tests that VisualDescProviderImpl, built from a file path, reads an XML file of value entries
 * into named visual descriptions and fails its constructor on bad input. Each test writes a file
 * into a temporary directory with the testfiles helpers and constructs the provider. It then
 * either looks entries up with getVisualDesc or catches what the constructor throws. The failure
 * cases run as a parameterised suite over LoadFailure rows. Their checks rely on util::Throwable
 * exposing typeName alongside the std::exception message, and log checks read what LogCapture
 * collected while it lived.
 */
#include "lib/ui/resource/VisualDescProviderImpl.h"

#include <gtest/gtest.h>

#include "VisualDescTestFiles.h"
#include "lib/util/Throwable.h"
#include "support/MemoryAppender.h"
#include "support/TempDir.h"

namespace dunmerrow::lib::ui::resource {
namespace {

using testfiles::value;
using testfiles::writeTextFile;

// One file mixes element orders, padded and multi-line values, an entity, CDATA, an XML comment
// and a value nested under an unknown element, so a single load covers trimming, unescaping and
// which elements count as entries.
TEST(VisualDescProviderImplTest, ReadsEveryFieldTrimmedInAnyOrderAndIgnoresUnknownElements) {
    test::TempDir dir;
    const auto file = writeTextFile(dir.path() / "visualdesc.xml", R"(
    <!-- a comment -->
    <value>
        <toolTip>  Resume all rest reminder activity  </toolTip>
        <text>&amp;Resume rest reminding</text>
        <name>
            ResumeRestsAction
        </name>
        <toolItem>Resume</toolItem>
        <colour>blue</colour>
        <imageName>/image/menu/time_ok_24.png</imageName>
        <disabledImageName>/image/menu/time_ok_24_dis.png</disabledImageName>
        <toolBarImageName>/image/toolbar/time_ok_32.png</toolBarImageName>
        <toolBarHotImageName>/image/toolbar/time_ok_32_hot.png</toolBarHotImageName>
        <toolBarDisabledImageName>/image/toolbar/time_ok_32_dis.png</toolBarDisabledImageName>
    </value>
    <value>
        <name>Intro</name>
        <text>
First line.
	Second line.

Third line.
        </text>
        <toolTip></toolTip>
    </value>
    <value><name>Link</name><text><![CDATA[<a href="{0}">More</a>]]></text></value>
    <other><value><name>Outside</name><text>ignored</text></value></other>)");

    // All reading happens here: the failure suite below expects load errors from this constructor,
    // so later lookups only search what was loaded.
    const VisualDescProviderImpl provider(file);

    const auto resume = provider.getVisualDesc("ResumeRestsAction");
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(resume->getName(), "ResumeRestsAction");
    // The &amp; entity comes back as a plain ampersand; a bare & in the file fails the load
    // instead, as the UnescapedAmpersand case shows.
    EXPECT_EQ(resume->getText(), "&Resume rest reminding");
    EXPECT_EQ(resume->getToolItemText(), "Resume");
    // Spaces around the tooltip are trimmed, just as the newlines and indentation around the name
    // above are.
    EXPECT_EQ(resume->getToolTip(), "Resume all rest reminder activity");
    EXPECT_EQ(resume->getImageName(), "/image/menu/time_ok_24.png");
    EXPECT_EQ(resume->getDisabledImageName(), "/image/menu/time_ok_24_dis.png");
    EXPECT_EQ(resume->getToolBarImageName(), "/image/toolbar/time_ok_32.png");
    EXPECT_EQ(resume->getToolBarHotImageName(), "/image/toolbar/time_ok_32_hot.png");
    EXPECT_EQ(resume->getToolBarDisabledImageName(), "/image/toolbar/time_ok_32_dis.png");

    const auto intro = provider.getVisualDesc("Intro");
    ASSERT_NE(intro, nullptr);
    // Only the ends are trimmed: the inner newlines, the tab and the blank line survive, so
    // whitespace inside a value is never collapsed.
    EXPECT_EQ(intro->getText(), "First line.\n\tSecond line.\n\nThird line.");
    // An empty toolTip element gives an empty string, while the absent imageName gives nullopt, so
    // present-but-empty and missing stay distinct.
    EXPECT_EQ(intro->getToolTip(), "");
    EXPECT_EQ(intro->getImageName(), std::nullopt);

    ASSERT_NE(provider.getVisualDesc("Link"), nullptr);
    // CDATA content arrives verbatim, angle brackets and quotes included.
    EXPECT_EQ(provider.getVisualDesc("Link")->getText(), "<a href=\"{0}\">More</a>");

    // A value nested inside another element is not read as an entry, so only values directly under
    // the root count.
    EXPECT_EQ(provider.getVisualDesc("Outside"), nullptr);
    // Lookup is case-sensitive: a lower-case first letter finds nothing.
    EXPECT_EQ(provider.getVisualDesc("resumeRestsAction"), nullptr);
}

TEST(VisualDescProviderImplTest, LogsTheRuleAndDataLocationsAtDebugLevel) {
    test::TempDir dir;
    const auto file = writeTextFile(dir.path() / "visualdesc.xml", value("OkLabel", "OK"));
    test::LogCapture log;
    const VisualDescProviderImpl provider(file);
    // Exactly two debug lines are expected: the first names the rules file and the second starts
    // with storeUrl[ and names the data file. The trailing ] in each search pins the path as the
    // end of a bracketed field.
    const auto lines = log.messages("DEBUG");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("visualdesc_rules.xml]"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("visualdesc.xml]"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[1].rfind("storeUrl[", 0), 0u) << lines[1];
}

// A file that fails to load: the error type and, where it is ours to choose, its message.
struct LoadFailure {
    // Becomes the generated test name through the lambda given to INSTANTIATE_TEST_SUITE_P, so it
    // must be a valid identifier and unique within the suite.
    const char* label;
    std::string values;  // empty: no file at all
    // Compared with Throwable::typeName rather than the C++ type, so the expectation is on the
    // reported name string.
    const char* errorType;
    const char* message;  // null: any message
};

class VisualDescProviderLoadFailureTest : public testing::TestWithParam<LoadFailure> {};

TEST_P(VisualDescProviderLoadFailureTest, FailsTheConstructor) {
    const LoadFailure& failure = GetParam();
    test::TempDir dir;
    auto file = dir.path() / "visualdesc.xml";
    // An empty values string skips writing altogether, so the constructor is handed a path that
    // does not exist.
    if (!failure.values.empty()) {
        writeTextFile(file, failure.values);
    }
    // FAIL ends the test body, so reaching it means the constructor loaded without throwing.
    try {
        VisualDescProviderImpl provider(file);
        FAIL() << "loaded";
    } catch (const std::exception& error) {
        const auto* ours = dynamic_cast<const util::Throwable*>(&error);
        ASSERT_NE(ours, nullptr) << error.what();
        EXPECT_STREQ(ours->typeName(), failure.errorType) << error.what();
        if (failure.message != nullptr) {
            EXPECT_STREQ(error.what(), failure.message);
        }
    }
}

// Messages name the offending field: value.name for a missing name element but plain name for an
// empty one. BlankText rejects a text made only of space, newline and tab, placed after a good
// entry so a later value is checked too. A repeated name is rejected rather than replacing the
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisualDescProviderLoadFailureTest,
    testing::Values(LoadFailure{"BlankText", value("OkLabel", "OK") + value("HelpLabel", " \n\t "),
                                "IllegalArgumentError", "text"},
                    LoadFailure{"EmptyName", value("", "OK"), "IllegalArgumentError", "name"},
                    LoadFailure{"DuplicateName", value("OkLabel", "OK") + value("OkLabel", "Okay"),
                                "IllegalArgumentError", "value already exists"},
                    LoadFailure{"NoNameElement", "<value><text>OK</text></value>",
                                "IllegalArgumentError", "value.name"},
                    LoadFailure{"NoTextElement", "<value><name>OkLabel</name></value>",
                                "IllegalArgumentError", "value.text"},
                    LoadFailure{"NotWellFormed", value("OkLabel", "OK") + "<value><name>x</value>",
                                "XmlParseError", nullptr},
                    LoadFailure{"UnescapedAmpersand", value("FileMenu", "&File"), "XmlParseError",
                                nullptr},
                    LoadFailure{"MissingFile", "", "IoError", nullptr}),
    [](const testing::TestParamInfo<LoadFailure>& info) { return info.param.label; });

// The file is written by hand because writeTextFile always uses the uitext root; a texts root must
// give IllegalStateError, unlike the argument errors in the suite above.
TEST(VisualDescProviderImplTest, RefusesAFileWithAnotherRootElement) {
    test::TempDir dir;
    const auto file = dir.path() / "other.xml";
    std::ofstream(file) << "<?xml version=\"1.0\"?><texts>" << value("OkLabel", "OK") << "</texts>";
    try {
        VisualDescProviderImpl provider(file);
        FAIL() << "loaded";
    } catch (const util::Throwable& error) {
        EXPECT_STREQ(error.typeName(), "IllegalStateError");
    }
}

}  // namespace
}  // namespace dunmerrow::lib::ui::resource
