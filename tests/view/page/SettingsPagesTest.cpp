/*
 * Tests the usage, rest break, microrest and general settings pages on their own. Each page is
 * built with the fixture's parent_ widget and read from and written to SettingsStore objects that
 * start with the built-in defaults. AnyPage and PageOf put the four page types behind one
 * interface (getComposite, setControls, resetControls, getControls), so a single PageCase table
 * runs the same store-to-widgets-to-store round trip over each page. The other tests use RestPage
 * and MicroRestPage directly. They check the radio buttons, the combo lists and their defaults,
 * warnings for stored times that no combo box lists, enable state following the enable check box,
 * and texts chosen from the page id.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <log4cplus/logger.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/MemoryAppender.h"
#include "view/page/GeneralPage.h"
#include "view/page/MicroRestPage.h"
#include "view/page/RestPage.h"
#include "view/page/SettingsTestSupport.h"
#include "view/page/UsagePage.h"

namespace dunmerrow::maravane::view::page {
namespace {

using lib::persistance::IPreferenceStore;
using test::KeyValue;
using test::SettingsStore;

// One settings page behind the protocol the hosts use.
class AnyPage {
public:
    // Virtual destructor, so deleting through unique_ptr<AnyPage> destroys the whole PageOf and
    // the page it holds.
    virtual ~AnyPage() = default;
    virtual QWidget* composite() const = 0;
    virtual void set(const IPreferenceStore& store) = 0;
    virtual void reset(const IPreferenceStore& store) = 0;
    virtual void get(IPreferenceStore& store) const = 0;
};

template <typename Page>
class PageOf : public AnyPage {
public:
    // Forwards any constructor arguments, such as the parent and a page id, unchanged to Page.
    template <typename... Args>
    explicit PageOf(Args&&... args) : page_(std::forward<Args>(args)...) {}
    QWidget* composite() const override { return page_.getComposite(); }
    void set(const IPreferenceStore& store) override { page_.setControls(store); }
    void reset(const IPreferenceStore& store) override { page_.resetControls(store); }
    // Called on a const wrapper, so Page::getControls must be callable on a const page.
    void get(IPreferenceStore& store) const override { page_.getControls(store); }

private:
    // Held by value: the page lives exactly as long as its wrapper.
    Page page_;
};

struct PageCase {
    const char* name;
    std::function<std::unique_ptr<AnyPage>(QWidget*)> make;
    // Refers to one of the static lists behind usageKeys() and the others, which live until
    // program end, so a PageCase can be copied without the reference dangling.
    const std::vector<KeyValue>& keys;
};

std::vector<PageCase> pageCases() {
    return {
        {"Usage", [](QWidget* p) { return std::make_unique<PageOf<UsagePage>>(p); },
         test::usageKeys()},
        {"Rest",
         [](QWidget* p) {
             // The rest page gets a PreferencePage id and the microrest page a WizardPage id, so
             // the round trip runs under both prefixes.
             return std::make_unique<PageOf<RestPage>>(p, "PreferencePage.RestPreferencePage");
         },
         test::restKeys()},
        {"MicroRest",
         [](QWidget* p) {
             return std::make_unique<PageOf<MicroRestPage>>(p,
                                                            "WizardPage.MicroRestPreferencePage");
         },
         test::microRestKeys()},
        {"General", [](QWidget* p) { return std::make_unique<PageOf<GeneralPage>>(p); },
         test::generalKeys()},
    };
}

QStringList items(const QComboBox* combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) {
        list << combo->itemText(i);
    }
    return list;
}

// The current text of every combo box under composite, in findChildren order, which is the order
// the expected lists are written in.
QStringList shown(const QWidget* composite) {
    QStringList list;
    for (const QComboBox* combo : composite->findChildren<QComboBox*>()) {
        list << combo->currentText();
    }
    return list;
}

class SettingsPagesTest : public ::testing::Test {
protected:
    // Parent of every page made in these tests.
    QWidget parent_;
    SettingsStore settings_;
    // Bound to settings_'s store; this is valid because settings_ is declared, and so constructed,
    // before this member.
    IPreferenceStore& store_ = settings_.store();
};

// setControls shows the stored values, getControls writes every key (into a second store, so
// that an unwritten or swapped key shows), and resetControls shows the defaults without
// changing the store.
TEST_F(SettingsPagesTest, PagesCarryEveryKeyBetweenStoreAndWidgets) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        auto page = c.make(&parent_);
        // Puts non-default values under this page's keys, and the next line shows them on the
        // widgets.
        test::storeValues(store_, c.keys);
        page->set(store_);

        SettingsStore other;
        page->get(other.store());
        for (const KeyValue& kv : c.keys) {
            EXPECT_EQ(other.store().getString(kv.key), kv.text) << kv.key;
        }

        // resetControls changes only the widgets; the store keeps the test values, as the loop
        // after it checks.
        page->reset(store_);
        for (const KeyValue& kv : c.keys) {
            EXPECT_EQ(store_.getString(kv.key), kv.text) << "reset changed " << kv.key;
        }
        SettingsStore afterReset;
        // Filled with non-defaults first, so a key left unwritten after the reset keeps its test
        // value and fails the comparison with getDefaultString.
        test::storeValues(afterReset.store(), c.keys);
        page->get(afterReset.store());
        for (const KeyValue& kv : c.keys) {
            EXPECT_EQ(afterReset.store().getString(kv.key), store_.getDefaultString(kv.key))
                << kv.key;
        }
    }
}

TEST_F(SettingsPagesTest, UsagePageSelectsOneRadioButtonPerValue) {
    UsagePage page(&parent_);
    const auto radios = page.getComposite()->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    EXPECT_EQ(radios[0]->text(), "Monitor my activity when determining the next rest");
    EXPECT_EQ(radios[1]->text(), "Remind me of rests after a fixed period of time");
    // false, true, false checks both directions of switching and that setControls clears the
    // button that was checked before.
    for (bool account : {false, true, false}) {
        store_.setValue(test::keys::ACCOUNT_FOR_INACTIVITY, account);
        page.setControls(store_);
        EXPECT_EQ(radios[0]->isChecked(), account);
        EXPECT_EQ(radios[1]->isChecked(), !account);
    }
}

TEST_F(SettingsPagesTest, TimeCombosListTheirItemsAndShowTheDefaults) {
    RestPage rest(&parent_, "PreferencePage.RestPreferencePage");
    MicroRestPage micro(&parent_, "PreferencePage.MicroRestPreferencePage");
    struct Case {
        QWidget* composite;
        std::vector<QStringList> items;
        QStringList defaults;
    };
    // One entry per page: the items of its three combo boxes in findChildren order, and the text
    // each box shows after setControls with the built-in defaults.
    const Case cases[] = {
        {rest.getComposite(),
         {{"120", "90", "60", "45", "30"}, {"15", "10", "5", "1"}, {"10", "5", "2", "1"}},
         {"60", "10", "5"}},
        {micro.getComposite(),
         {{"15", "10", "5", "3"}, {"60", "30", "15"}, {"5", "2", "1"}},
         {"10", "30", "2"}},
    };
    for (const Case& c : cases) {
        const auto combos = c.composite->findChildren<QComboBox*>();
        ASSERT_EQ(combos.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(items(combos[i]), c.items[i]);
            EXPECT_FALSE(combos[i]->isEditable());
            // No item is selected until setControls runs.
            EXPECT_EQ(combos[i]->currentIndex(), -1) << "selected before setControls";
        }
    }
    rest.setControls(store_);
    micro.setControls(store_);
    for (const Case& c : cases) {
        EXPECT_EQ(shown(c.composite), c.defaults);
        // With the defaults, every check box on both pages, the enable box included, ends up
        // checked and enabled.
        for (const QCheckBox* box : c.composite->findChildren<QCheckBox*>()) {
            EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
            EXPECT_TRUE(box->isEnabled()) << box->text().toStdString();
        }
    }
}

// Captures the log lines of the rest-break page's logger.
class RestPageLog {
public:
    // Attaches a memory appender to the rest page's logger for the life of this object; the
    // destructor detaches it so warnings from later pages are not collected here.
    RestPageLog()
        : logger_(log4cplus::Logger::getInstance(
              LOG4CPLUS_TEXT("com.dunmerrow.maravane.view.page.RestPage"))),
          appender_(new dunmerrow::test::MemoryAppender) {
        logger_.addAppender(appender_);
    }
    ~RestPageLog() { logger_.removeAppender(appender_); }
    std::vector<std::string> warnings() const {
        // The cast holds because appender_ is always constructed as a MemoryAppender.
        return static_cast<dunmerrow::test::MemoryAppender&>(*appender_).messages("WARN");
    }

private:
    log4cplus::Logger logger_;
    log4cplus::SharedAppenderPtr appender_;
};

TEST_F(SettingsPagesTest, AnUnlistedTimeShowsTheFirstItemWithAWarning) {
    struct Case {
        bool micro;
        std::string_view key;
        int stored;
        int combo;
        std::string warning;
        QString first;
    };
    // Each row gives the page kind, a key, a stored value that no item matches, the index of that
    // key's combo box, the expected warning and the box's first item. 0 and -3 cover zero and
    // negative values, and the microrest rows expect the same wording on the same logger as the
    // rest page.
    const Case cases[] = {
        {false, test::keys::USAGE_TIME, 50, 0, "Invalid usage time supplied [50]", "120"},
        {false, test::keys::REST_TIME, 0, 1, "Invalid rest time supplied [0]", "15"},
        {false, test::keys::DELAY_TIME, -3, 2, "Invalid delay time supplied [-3]", "10"},
        {true, test::keys::MICRO_REST_TIME, 20, 1, "Invalid rest time supplied [20]", "60"},
        {true, test::keys::MICRO_USAGE_TIME, 120, 0, "Invalid usage time supplied [120]", "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        SettingsStore settings;
        settings.store().setValue(c.key, c.stored);
        std::unique_ptr<RestPage> page;
        // A new capture per row, made before the page is built, so exactly this row's warning is
        // seen.
        RestPageLog log;
        if (c.micro) {
            // A MicroRestPage is held as a RestPage, from which it derives.
            page = std::make_unique<MicroRestPage>(&parent_, "WizardPage.MicroRestPreferencePage");
        } else {
            page = std::make_unique<RestPage>(&parent_, "WizardPage.RestPreferencePage");
        }
        page->setControls(settings.store());
        EXPECT_EQ(log.warnings(), std::vector<std::string>{c.warning});
        EXPECT_EQ(page->getComposite()->findChildren<QComboBox*>()[c.combo]->currentText(),
                  c.first);
        // getControls writes the shown first item back; for example, 50 under USAGE_TIME becomes
        // 120.
        page->getControls(settings.store());
        EXPECT_EQ(settings.store().getInt(c.key), c.first.toInt());
    }
}

// Every control inside the Times and Options groups follows the enable check box; the
// description, the check box and the groups themselves do not.
TEST_F(SettingsPagesTest, TurningRestsOffGreysTheTimesAndOptions) {
    struct Case {
        std::function<std::unique_ptr<RestPage>(QWidget*)> make;
        std::string_view enabledKey;
        const std::vector<KeyValue>& keys;
    };
    const Case cases[] = {
        {[](QWidget* p) {
             return std::make_unique<RestPage>(p, "PreferencePage.RestPreferencePage");
         },
         test::keys::RESTS_ENALED, test::restKeys()},
        {[](QWidget* p) {
             return std::make_unique<MicroRestPage>(p, "PreferencePage.MicroRestPreferencePage");
         },
         test::keys::MICRO_RESTS_ENALED, test::microRestKeys()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enabledKey));
        SettingsStore settings;
        test::storeValues(settings.store(), c.keys);  // enable key false
        auto page = c.make(&parent_);
        QWidget* composite = page->getComposite();
        page->setControls(settings.store());

        // Exactly two groups, the Times and the Options groups.
        const auto groups = composite->findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 2);
        // Direct children only, so the enable box is picked and not the two option boxes inside
        // the Options group.
        QCheckBox* enable = composite->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)[0];
        // Checks one enable state for every descendant of both groups, while the groups
        // themselves, the enable box and the page's direct label stay enabled throughout.
        const auto expectInside = [&](bool enabled) {
            for (QGroupBox* group : groups) {
                EXPECT_TRUE(group->isEnabled());
                const auto inside = group->findChildren<QWidget*>();
                ASSERT_FALSE(inside.empty());
                for (QWidget* w : inside) {
                    EXPECT_EQ(w->isEnabled(), enabled) << w->metaObject()->className();
                }
            }
            EXPECT_TRUE(enable->isEnabled());
            EXPECT_TRUE(
                composite->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->isEnabled());
        };
        expectInside(false);
        // The greyed combo boxes still show the stored times, entries 1 to 3 of the key list.
        EXPECT_EQ(shown(composite), (QStringList{c.keys[1].text.c_str(), c.keys[2].text.c_str(),
                                                 c.keys[3].text.c_str()}));

        // Greyed values are still written, all six keys.
        SettingsStore other;
        page->getControls(other.store());
        for (const KeyValue& kv : c.keys) {
            EXPECT_EQ(other.store().getString(kv.key), kv.text) << kv.key;
        }

        // Each click flips the enable state of every control in the groups; the store is written
        // only by getControls, so it keeps false.
        enable->click();
        expectInside(true);
        EXPECT_FALSE(settings.store().getBoolean(c.enabledKey)) << "a click wrote the store";
        enable->click();
        expectInside(false);
    }
}

// Each id gives the same check box text whether or not it has a prefix before a dot.
TEST_F(SettingsPagesTest, TextsComeFromThePartOfThePageIdAfterItsFirstDot) {
    struct Case {
        std::string pageId;
        bool micro;
        QString enableText;
    };
    const Case cases[] = {
        {"PreferencePage.RestPreferencePage", false, "Enable rest breaks"},
        {"RestPreferencePage", false, "Enable rest breaks"},
        {"WizardPage.MicroRestPreferencePage", true, "Enable microrests"},
        {"MicroRestPreferencePage", true, "Enable microrests"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageId);
        std::unique_ptr<RestPage> page = c.micro
                                             ? std::make_unique<MicroRestPage>(&parent_, c.pageId)
                                             : std::make_unique<RestPage>(&parent_, c.pageId);
        const auto boxes = page->getComposite()->findChildren<QCheckBox*>();
        // Three check boxes, with the enable box first and the two option boxes after it.
        ASSERT_EQ(boxes.size(), 3);
        EXPECT_EQ(boxes[0]->text(), c.enableText);
    }
}

}  // namespace
}  // namespace dunmerrow::maravane::view::page
