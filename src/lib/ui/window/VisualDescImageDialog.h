#pragma once

#include <QDialog>
#include <QRect>

#include <string>

class QDialogButtonBox;

namespace dunmerrow::lib::ui::window {

// A dialog headed by the picture of the visual description named after it, with a separator
// line under the picture; the window title is the entry's text. The picture (imageName) is
// required: NullPointerError "fileName" without it. No title area and no help binding.
//
// The contents are made once, when the dialog is first shown (or by create()).
class VisualDescImageDialog : public QDialog {
    Q_OBJECT

public:
    VisualDescImageDialog(QWidget* parent, std::string dialogName);

    virtual std::string getDialogName() const;
    // The picture's size; 0 until the contents are made.
    virtual int getImageHeight() const;
    virtual int getImageWidth() const;

    // Makes the contents now, when not made yet.
    void create();

    QDialogButtonBox* getButtonBar() const { return buttonBar_; }

    void setVisible(bool visible) override;

protected:
    // Makes the area holding the picture and the separator (a one-column layout without
    // margins or spacing) and returns it; subclasses call this first and add their controls to
    // the returned widget's layout, below the separator.
    virtual QWidget* createDialogArea(QWidget* parent);
    // OK (accepts) and Cancel (rejects) here.
    virtual void createButtonsForButtonBar(QDialogButtonBox* buttonBar);

private:
    std::string dialogName_;
    QRect imageBounds_;
    QDialogButtonBox* buttonBar_ = nullptr;
    bool created_ = false;
};

}  // namespace dunmerrow::lib::ui::window
