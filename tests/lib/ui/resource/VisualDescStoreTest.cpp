/*
 * Tests VisualDescStore on its own: addNamedItem validates and inserts entries, and getVisualDesc
 * returns them by exact name. The entry helper builds a VisualDescImpl with name and text each set
 * only when given, so tests can produce incomplete descriptions. OtherItem is a NamedItem of
 * another type, used to provoke the cast check.
 */
#include "lib/ui/resource/VisualDescStore.h"

#include <gtest/gtest.h>

#include "lib/ui/resource/VisualDescImpl.h"
#include "lib/util/ClassCastError.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::resource {
namespace {

std::shared_ptr<VisualDescImpl> entry(std::optional<std::string> name,
                                      std::optional<std::string> text) {
    auto desc = std::make_shared<VisualDescImpl>();
    if (name) {
        desc->setName(name);
    }
    if (text) {
        desc->setText(text);
    }
    return desc;
}

// A named item that is not a visual description.
class OtherItem : public nameditem::NamedItem {
public:
    std::optional<std::string> getName() const override { return "OkLabel"; }
    std::string toString() const override { return "OtherItem"; }
};

// Rejections run null, wrong type, then the IllegalArgumentError cases; afterwards the store must
// still hold only the first OkLabel with its text, so a failed add leaves nothing behind.
TEST(VisualDescStoreTest, AddNamedItemChecksInOrderAndKeepsTheFirstOfTwoNames) {
    VisualDescStore store;
    store.addNamedItem(entry("OkLabel", "OK"));

    EXPECT_THROW(
        {
            try {
                // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees
                // the NullPointerError type.
                store.addNamedItem(nullptr);
            } catch (const util::NullPointerError& error) {
                EXPECT_STREQ(error.what(), "namedItem");
                throw;
            }
        },
        util::NullPointerError);
    EXPECT_THROW(store.addNamedItem(std::make_shared<OtherItem>()), util::ClassCastError);

    // With both fields missing the name error wins, so the name is validated before the text, and
    // the duplicate check comes only after both fields pass.
    const struct {
        std::shared_ptr<VisualDescImpl> item;
        const char* message;
    } rejected[] = {
        {entry(std::nullopt, std::nullopt), "value.name"},  // the name is checked first
        {entry(std::nullopt, "OK"), "value.name"},
        {entry("CancelLabel", std::nullopt), "value.text"},
        {entry("OkLabel", "Other"), "value already exists"},
    };
    for (const auto& [item, message] : rejected) {
        try {
            store.addNamedItem(item);
            ADD_FAILURE() << "accepted " << item->toString();
        } catch (const util::IllegalArgumentError& error) {
            EXPECT_STREQ(error.what(), message) << item->toString();
        }
    }

    ASSERT_NE(store.getVisualDesc("OkLabel"), nullptr);
    EXPECT_EQ(store.getVisualDesc("OkLabel")->getText(), "OK");
    EXPECT_EQ(store.getVisualDesc("CancelLabel"), nullptr);
}

TEST(VisualDescStoreTest, LooksUpByExactNameAndHandsOutTheStoredObject) {
    VisualDescStore store;
    const auto ok = entry("OkLabel", "OK");
    store.addNamedItem(ok);

    // Comparing raw pointers shows the store hands back the very object that was added.
    EXPECT_EQ(store.getVisualDesc("OkLabel").get(), ok.get());
    EXPECT_EQ(store.getVisualDesc("okLabel"), nullptr);
    EXPECT_EQ(store.getVisualDesc(""), nullptr);
    // The expected string fixes the toString layout, with the item's own toString inside the map
    // braces.
    EXPECT_EQ(store.toString(),
              "VisualDescStore[ namedItemMap[{OkLabel=" + ok->toString() + "}] ]");
}

}  // namespace
}  // namespace dunmerrow::lib::ui::resource
