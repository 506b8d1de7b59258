/*
 * Exercises the widget helpers against named entries. VisualDescWidgetFactory builds buttons,
 * labels, groups and links under a parent, and throws IllegalArgumentError for unknown names.
 * ToolItemHelper turns a CountingAction into a QToolButton that carries its images, text and
 * tooltip, and CompositeHelper switches the enabled state of descendants. ShellHelper sets titles,
 * sizes windows and raises them through a Win32Interface. The message box tests read what
 * MessageDialogHelper opened through a WindowWatcher that also closes each box.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <vector>

#include "lib/ui/action/VisualDescAction.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/widget/CompositeHelper.h"
#include "lib/ui/widget/MessageDialogHelper.h"
#include "lib/ui/widget/ShellHelper.h"
#include "lib/ui/widget/ToolItemHelper.h"
#include "lib/ui/widget/VisualDescWidgetFactory.h"
#include "lib/util/AppContext.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"
#include "lib/win32/Win32Interface.h"
#include "support/ui/ActionSupport.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui::widget {
namespace {

using test::ui::CountingAction;
using test::ui::iconImage;
using test::ui::resourceImage;
using test::ui::UiTest;
using test::ui::WindowWatcher;
using Style = VisualDescWidgetFactory::ButtonStyle;

class WidgetHelperTest : public testing::Test {
protected:
    // Runs before each test, so image lookups by path, such as the tool bar images checked below,
    // all resolve against the same default location.
    void SetUp() override {
        resource::ImageManager::setDefaultLocation("com.dunmerrow.maravane.model");
    }
};

TEST_F(WidgetHelperTest, ButtonsTakeTextAndTooltipAsWritten) {
    // One named entry with the button style to request. A null text marks an entry whose text is
    // only checked to be non-empty, and then toolTip is not read.
    struct Case {
        const char* name;
        Style style;
        const char* text;
        const char* toolTip;
    };
    const std::vector<Case> cases = {
        {"RestType.RestDialog.CloseButton", Style::PUSH, "Clos&e", ""},
        {"MaravaneApplication.SchedulerStatusSection.StartButton", Style::PUSH, "Start",
         "Start a new {0} before the scheduled time"},
        {"RestPreferencePage.RestsEnabled", Style::CHECK, nullptr, nullptr},
    };
    QWidget parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAbstractButton* button = VisualDescWidgetFactory::createButton(&parent, c.style, c.name);
        EXPECT_EQ(button->parent(), &parent);
        // Comparing the two booleans checks both directions: CHECK must give a QCheckBox, and PUSH
        // must give some other QAbstractButton.
        EXPECT_EQ(qobject_cast<QCheckBox*>(button) != nullptr, c.style == Style::CHECK);
        if (c.text != nullptr) {
            // The ampersand mnemonic and the {0} placeholder stay in the text and tooltip, so
            // nothing is formatted or stripped when no arguments are given.
            EXPECT_EQ(button->text(), c.text);
            EXPECT_EQ(button->toolTip(), c.toolTip);
        } else {
            EXPECT_FALSE(button->text().isEmpty());
        }
    }
}

TEST_F(WidgetHelperTest, LabelsAreFormattedOnlyWithArguments) {
    QWidget parent;
    // With two arguments the placeholders are filled in order: 2.0.7 goes into {0} and 0000 into
    // {1}.
    QLabel* formatted = VisualDescWidgetFactory::createLabel(&parent, "AboutDialog.VersionLabel",
                                                             {"2.0.7", "0000"});
    EXPECT_EQ(formatted->text(), "Version: 2.0.7 (0000)");
    QLabel* plain = VisualDescWidgetFactory::createLabel(&parent, "AboutDialog.VersionLabel");
    // Without arguments the same entry keeps its placeholders as written, so formatting happens
    // only when arguments are passed.
    EXPECT_EQ(plain->text(), "Version: {0} ({1})");

    QGroupBox* group =
        VisualDescWidgetFactory::createGroup(&parent, "RestPreferencePage.TimesGroup");
    EXPECT_FALSE(group->title().isEmpty());
    QLabel* link = VisualDescWidgetFactory::createLink(&parent, "UpdatesDialog.ReleaseNotesLabel");
    // A link label uses rich text, and its anchor still holds the unformatted {0} placeholder as
    // the href.
    EXPECT_EQ(link->textFormat(), Qt::RichText);
    EXPECT_TRUE(link->text().contains("<a href=\"{0}\">"));
}

TEST_F(WidgetHelperTest, AnUnknownNameFailsAfterTheWidgetWasMade) {
    QWidget parent;
    // The unknown name is detected only after the widget was made under the parent, so each failed
    // call leaves its widget behind as a child.
    EXPECT_THROW(VisualDescWidgetFactory::createButton(&parent, Style::PUSH, "NoSuchButton"),
                 util::IllegalArgumentError);
    EXPECT_THROW(VisualDescWidgetFactory::createLabel(&parent, "NoSuchLabel", {}),
                 util::IllegalArgumentError);
    // Exactly one button and one label remain from the two failed calls; the parent owns them and
    // deletes them with itself.
    EXPECT_EQ(parent.findChildren<QAbstractButton*>().size(), 1);
    EXPECT_EQ(parent.findChildren<QLabel*>().size(), 1);
    // Without a parent nothing is left behind (checked by the leak sanitizer).
    EXPECT_THROW(VisualDescWidgetFactory::createGroup(nullptr, "NoSuchGroup"),
                 util::IllegalArgumentError);
}

TEST_F(WidgetHelperTest, ToolItemsCarryTheToolBarImagesTextAndTooltip) {
    QToolBar toolBar;
    CountingAction pause("PauseRestsAction");
    QToolButton* item = ToolItemHelper::createToolItem(&toolBar, &pause);
    // Text and tooltip come from the action's entry, and the new item starts enabled.
    EXPECT_EQ(item->text(), "Stop");
    EXPECT_EQ(item->toolTip(), "Stop all rest reminder activity");
    EXPECT_TRUE(item->isEnabled());
    const struct {
        QIcon::Mode mode;
        const char* file;
    } images[] = {{QIcon::Normal, "/image/toolbar/time_close_32.png"},
                  {QIcon::Active, "/image/toolbar/time_close_32_hot.png"},
                  {QIcon::Disabled, "/image/toolbar/time_close_32_dis.png"}};
    // Each icon mode must show its own resource file, so a mode that fell back to another image
    // would fail the pixel comparison.
    for (const auto& image : images) {
        SCOPED_TRACE(image.file);
        const QImage expected = resourceImage(image.file);
        // A missing resource would make the comparison meaningless, so its absence stops the case.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(iconImage(item->icon(), image.mode, expected), expected);
    }

    CountingAction home("BrowserHomeAction");
    QToolButton* homeItem = ToolItemHelper::createToolItem(&toolBar, &home);
    EXPECT_EQ(homeItem->text(), "Home");
    // This action has no disabled image, so the Disabled mode has no sizes of its own while Active
    // does.
    EXPECT_TRUE(homeItem->icon().availableSizes(QIcon::Disabled).isEmpty());
    EXPECT_FALSE(homeItem->icon().availableSizes(QIcon::Active).isEmpty());
}

TEST_F(WidgetHelperTest, AnActionWithoutAToolBarImageMakesNoItem) {
    QToolBar toolBar;
    CountingAction open("OpenAction");
    try {
        ToolItemHelper::createToolItem(&toolBar, &open);
        FAIL() << "no error";
    } catch (const util::NullPointerError& error) {
        // The message is the name of the missing argument, which shows creation stopped at the
        // absent tool bar image file name.
        EXPECT_STREQ(error.what(), "fileName");
    }
    // No action was added to the tool bar, so a failed creation leaves nothing behind.
    EXPECT_TRUE(toolBar.actions().isEmpty());
}

TEST_F(WidgetHelperTest, AClickRunsTheActionWhateverItsEnabledState) {
    QToolBar toolBar;
    CountingAction resume("ResumeRestsAction");
    QToolButton* item = ToolItemHelper::createToolItem(&toolBar, &resume);
    resume.setEnabled(false);
    // Disabling the action does not disable the item, and the click below still runs the action
    // exactly once.
    EXPECT_TRUE(item->isEnabled());
    item->click();
    EXPECT_EQ(resume.runs, 1);
    // The item follows its owner, not the action.
    item->setEnabled(false);
    EXPECT_FALSE(resume.isEnabled());
}

TEST_F(WidgetHelperTest, SetEnabledReachesNestedChildrenButNotTheWidgetItself) {
    QWidget section;
    auto* group = new QGroupBox(&section);
    auto* button = new QPushButton(group);
    auto* label = new QLabel(&section);
    // The change reaches descendants at every depth, including the button inside the group, while
    // the given widget keeps its own state.
    CompositeHelper::setEnabled(&section, false);
    EXPECT_TRUE(section.isEnabled());
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(label->isEnabled());

    CompositeHelper::setEnabled(&section, true);
    // Enabling again restores the nested children as well.
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(button->isEnabled());
}

// Records what the window helpers ask of the native facade.
class RecordingFacade : public win32::Win32Interface {
public:
    // Every call the helper does not need returns a fixed value; only setWindowNameOnTop is
    // recorded.
    std::int32_t getHwndByName(const std::string&) override { return 0; }
    std::int64_t getLastInputTime() override { return 0; }
    std::string getOsVersion() override { return "test"; }
    bool isScreenSaverRunning() override { return false; }
    std::int32_t makeApplicationSingleton(const std::string&) override { return 1; }
    void setWindowAlwaysOnTop(std::int32_t) override {}
    void setWindowNameOnTop(const std::string& title) override { onTop.push_back(title); }
    // Titles passed to setWindowNameOnTop, one entry per call, in call order.
    std::vector<std::string> onTop;
};

TEST_F(WidgetHelperTest, ForceToTopActivatesTheWindowAndPutsItsTitleOnTop) {
    QWidget parentShell;
    parentShell.setWindowTitle("Maravane");
    parentShell.show();
    QWidget shell;
    shell.setWindowTitle("Rest Break Reminder");
    shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));
    parentShell.activateWindow();
    // The parent is made active first, so the later active check on shell shows that forceToTop
    // moved the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parentShell));

    RecordingFacade facade;
    ShellHelper::forceToTop(&parentShell, &shell, &facade);
    // Exactly one title reached the facade, and it is the shell's, not the parent's.
    EXPECT_EQ(facade.onTop, std::vector<std::string>{"Rest Break Reminder"});
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shell));
}

TEST_F(WidgetHelperTest, TitleAndPack) {
    QWidget shell;
    ShellHelper::setWindowTitle(&shell, util::AppContext("Maravane", "2.0.7", "2.0", "0000"));
    // The title is the application name and the version label joined by a space; the minor version
    // and build number do not appear.
    EXPECT_EQ(shell.windowTitle(), "Maravane 2.0.7");

    auto* layout = new QVBoxLayout(&shell);
    auto* text = new QLabel(QString("word ").repeated(80), &shell);
    text->setWordWrap(true);
    layout->addWidget(text);
    // At a fixed width the height follows the wrapped label, so the window grows taller as the
    // width shrinks.
    ShellHelper::pack(&shell, 300, ShellHelper::DEFAULT, true);
    EXPECT_EQ(shell.width(), 300);
    const int narrowHeight = shell.height();
    ShellHelper::pack(&shell, 600, ShellHelper::DEFAULT, true);
    EXPECT_EQ(shell.width(), 600);
    // The wrapped text needs less height at the larger width.
    EXPECT_LT(shell.height(), narrowHeight);
    ShellHelper::pack(&shell, ShellHelper::DEFAULT, ShellHelper::DEFAULT, false);
    // With DEFAULT for both dimensions the window ends at its size hint, grown to at least the
    // minimum size hint.
    EXPECT_EQ(shell.size(), shell.sizeHint().expandedTo(shell.minimumSizeHint()));
}

TEST_F(WidgetHelperTest, MessageBoxesTakeTitleAndMessageFromTheirEntries) {
    QWidget owner;
    owner.show();

    struct Case {
        // Each kind is a helper that takes an entry name, together with the box title and icon
        // that the kind should produce.
        void (*open)(const std::string&);
        const char* title;
        QMessageBox::Icon icon;
    };
    for (const Case& c :
         {Case{&MessageDialogHelper::openWarning, "Warning", QMessageBox::Warning},
          Case{&MessageDialogHelper::openInformation, "Information", QMessageBox::Information}}) {
        SCOPED_TRACE(c.title);
        // The box opens over the active window; after a box closes the window manager hands the
        // focus back in its own time.
        owner.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
        QString text;
        QWidget* parent = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The watcher matches a QMessageBox with this title, records its text, icon and parent,
        // then clicks OK later so the modal call can return.
        WindowWatcher watcher(WindowWatcher::titled<QMessageBox>(c.title), [&](QWidget* widget) {
            auto* box = static_cast<QMessageBox*>(widget);
            text = box->text();
            icon = box->icon();
            parent = box->parentWidget();
            UiTest::clickLater(box, "OK");
        });
        c.open("MultipleApplicationsDialog");
        // One handled box means the call opened exactly one box and returned once it was closed.
        EXPECT_EQ(watcher.handled(), 1);
        EXPECT_TRUE(text.startsWith("Maravane is already running.")) << text.toStdString();
        EXPECT_EQ(icon, c.icon);
        // The box is parented to the window activated just above.
        EXPECT_EQ(parent, &owner);
    }
}

TEST_F(WidgetHelperTest, KindsWithoutATitleEntryFailBeforeAnyBoxOpens) {
    // Any message box is closed at once, so a box opened by mistake would not block the test and
    // would still be counted.
    WindowWatcher watcher([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                          [](QWidget* w) { w->close(); });
    try {
        MessageDialogHelper::openConfirm("MultipleApplicationsDialog");
        FAIL() << "no error";
    } catch (const util::IllegalArgumentError& error) {
        // The message names the missing title entry, which shows the title is looked up before any
        // box is created.
        EXPECT_STREQ(error.what(), "name[ConfirmDialogTitle] not found.");
    }
    EXPECT_THROW(MessageDialogHelper::openQuestion("MultipleApplicationsDialog"),
                 util::IllegalArgumentError);
    // Neither kind opened a box.
    EXPECT_EQ(watcher.handled(), 0);
}

}  // namespace
}  // namespace dunmerrow::lib::ui::widget
