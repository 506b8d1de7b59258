#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "lib/ui/help/HelpContentRef.h"

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QPushButton;

namespace dunmerrow::lib::ui::preference {

// A settings page: title, description and image (shown by the hosting dialog's title area),
// the page's own controls, and a button row with Help, Restore Defaults and Apply. The page
// is tied to a target in the help contents named by its page identifier: the Help button and
// F1 open help there, and do nothing without a target.
//
// The control is made once, by createControl(): the description, createContents, then the
// button row (contributeButtons first, then Restore Defaults and Apply unless
// noDefaultAndApplyButton was called before).
class ExtPreferencePage : public QWidget {
    Q_OBJECT

public:
    explicit ExtPreferencePage(std::string pageIdent, QWidget* parent = nullptr);
    // No page identifier: no help target and no Help button.
    explicit ExtPreferencePage(QWidget* parent = nullptr);

    const std::optional<std::string>& getPageIdent() const { return pageIdent_; }
    const std::shared_ptr<help::HelpContentRef>& getHelpContentRef() const {
        return helpContentRef_;
    }

    void setTitle(const QString& title) { title_ = title; }
    QString getTitle() const { return title_; }
    void setDescription(const QString& description);
    QString getDescription() const { return description_; }
    void setImage(const QPixmap& image) { image_ = image; }
    QPixmap getImage() const { return image_; }

    // Makes the page's control, once.
    void createControl();
    bool isControlCreated() const { return controlCreated_; }

    // Leaves out Restore Defaults and Apply; call before createControl.
    void noDefaultAndApplyButton() { defaultAndApplyButtons_ = false; }
    // Null until made, or when left out.
    QPushButton* getDefaultsButton() const { return defaultsButton_; }
    QPushButton* getApplyButton() const { return applyButton_; }
    QAbstractButton* getHelpButton() const { return helpButton_; }

    // The hosting dialog's OK and Cancel; true lets the dialog close.
    virtual bool performOk() { return true; }
    virtual bool performCancel() { return true; }

public slots:
    // The user asked for help on the page (F1): opens help at the page's target, then gives
    // the page its own help, a What's This help event (which shows the page's What's This text
    // when it has one, and reaches the page's event filters).
    virtual void performHelp();

protected:
    // The page's own controls, inside parent.
    virtual QWidget* createContents(QWidget* parent) = 0;
    // Adds buttons at the start of the button row: here the Help button ("HelpLabel") bound
    // to the page's help target.
    virtual void contributeButtons(QWidget* parent, QBoxLayout* buttonRow);
    // Restore Defaults: puts the defaults into the controls. Nothing here.
    virtual void performDefaults() {}
    // Apply: performOk here.
    virtual void performApply() { performOk(); }

private:
    std::optional<std::string> pageIdent_;
    std::shared_ptr<help::HelpContentRef> helpContentRef_;
    QString title_;
    QString description_;
    QPixmap image_;
    QLabel* descriptionLabel_ = nullptr;
    QAbstractButton* helpButton_ = nullptr;
    QPushButton* defaultsButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    bool defaultAndApplyButtons_ = true;
    bool controlCreated_ = false;
};

}  // namespace dunmerrow::lib::ui::preference
