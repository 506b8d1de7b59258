#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <string>

class QDialogButtonBox;

namespace dunmerrow::lib::ui::window {

class TitleArea;

// A dialog with a title area whose caption, message and image come from the visual
// description named after the dialog: the window title is the entry's text, the message its
// tooltip (empty without one), the image its imageName (required: NullPointerError "fileName"
// without it). F1 opens help at the dialog's name. The bold title line is the subclass's to
// set. It opens at least MINIMUM_WIDTH wide, the message wrapped at the width it gets.
//
// The contents are made once, when the dialog is first shown (or by create()): first the
// title area, then createDialogArea, then the button bar with createButtonsForButtonBar, and
// then the texts and image of the entry. Lookup errors raise from there.
class VisualDescDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 450;

    VisualDescDialog(QWidget* parent, std::string dialogName);

    virtual std::string getDialogName() const;

    // Makes the contents now, when not made yet.
    void create();

    // Null until the contents are made.
    TitleArea* getTitleArea() const { return titleArea_; }
    QDialogButtonBox* getButtonBar() const { return buttonBar_; }

    QSize sizeHint() const override;
    void setVisible(bool visible) override;

protected:
    // The area between the title area and the buttons; an empty widget here.
    virtual QWidget* createDialogArea(QWidget* parent);
    // OK (accepts) and Cancel (rejects) here.
    virtual void createButtonsForButtonBar(QDialogButtonBox* buttonBar);

    void setTitle(const QString& title);
    void setMessage(const QString& message);
    void setTitleImage(const QPixmap& image);

private:
    void createContents();

    std::string dialogName_;
    TitleArea* titleArea_ = nullptr;
    QDialogButtonBox* buttonBar_ = nullptr;
    bool created_ = false;
};

}  // namespace dunmerrow::lib::ui::window
