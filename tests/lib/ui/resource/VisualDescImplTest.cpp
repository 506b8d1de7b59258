/*
 * Exercises the value holder for one visual entry on its own. Name and text are required and
 * refuse absent or empty values with errors naming the field. The other fields are optional
 * strings that keep absent and empty apart, and the tool-item text falls back to the text.
 * toString lists every field in a fixed order.
 */
#include "lib/ui/resource/VisualDescImpl.h"

#include <gtest/gtest.h>

#include <functional>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::resource {
namespace {

TEST(VisualDescImplTest, NameAndTextRejectAbsentAndEmptyValues) {
    using Setter = void (VisualDescImpl::*)(std::optional<std::string>);
    const struct {
        Setter setter;
        const char* field;
    } requiredFields[] = {{&VisualDescImpl::setName, "name"}, {&VisualDescImpl::setText, "text"}};

    for (const auto& [setter, field] : requiredFields) {
        VisualDescImpl desc;
        try {
            (desc.*setter)(std::nullopt);
            ADD_FAILURE() << field << ": absent value accepted";
        } catch (const util::NullPointerError& error) {
            EXPECT_STREQ(error.what(), field);
        }
        try {
            (desc.*setter)(std::string());
            ADD_FAILURE() << field << ": empty value accepted";
        } catch (const util::IllegalArgumentError& error) {
            EXPECT_STREQ(error.what(), field);
        }
        // A rejected value leaves the field unset.
        EXPECT_FALSE(desc.getName().has_value());
        // An unset text reads as an empty string, while an unset name reads as absent.
        EXPECT_EQ(desc.getText(), "");
    }
}

TEST(VisualDescImplTest, OptionalFieldsKeepAbsentAndEmptyApart) {
    VisualDescImpl desc;
    EXPECT_FALSE(desc.getToolTip().has_value());
    desc.setToolTip(std::string());
    ASSERT_TRUE(desc.getToolTip().has_value());
    EXPECT_EQ(*desc.getToolTip(), "");
    desc.setToolTip(std::nullopt);
    EXPECT_FALSE(desc.getToolTip().has_value());
}

TEST(VisualDescImplTest, ToolItemTextFallsBackToTheTextOnlyWhenAbsent) {
    VisualDescImpl desc;
    desc.setText("&Stop rest reminding");
    EXPECT_EQ(desc.getToolItemText(), "&Stop rest reminding");
    desc.setToolItemText("Stop");
    EXPECT_EQ(desc.getToolItemText(), "Stop");
    // An empty tool-item text is kept and returned; only an absent one falls back to the text.
    desc.setToolItemText(std::string());
    EXPECT_EQ(desc.getToolItemText(), "");
}

TEST(VisualDescImplTest, TextFormListsEveryFieldInOrderWithNullForAbsentOnes) {
    VisualDescImpl desc;
    EXPECT_EQ(desc.toString(),
              "VisualDescImpl[ name[null] text[null] toolItemText[null] toolTip[null] "
              "imageName[null] disabledImageName[null] toolBarImageName[null] "
              "toolBarHotImageName[null] toolBarDisabledImageName[null] ]");

    desc.setName("ResumeRestsAction");
    desc.setText("&Resume");
    desc.setToolTip(std::string());
    desc.setImageName("/i/a.png");
    desc.setDisabledImageName("/i/b.png");
    desc.setToolBarImageName("/i/c.png");
    desc.setToolBarHotImageName("/i/d.png");
    desc.setToolBarDisabledImageName("/i/e.png");
    // toolItemText prints the text it falls back to, and the empty tooltip prints as empty
    // brackets rather than null.
    EXPECT_EQ(desc.toString(),
              "VisualDescImpl[ name[ResumeRestsAction] text[&Resume] toolItemText[&Resume] "
              "toolTip[] imageName[/i/a.png] disabledImageName[/i/b.png] "
              "toolBarImageName[/i/c.png] toolBarHotImageName[/i/d.png] "
              "toolBarDisabledImageName[/i/e.png] ]");
}

}  // namespace
}  // namespace dunmerrow::lib::ui::resource
