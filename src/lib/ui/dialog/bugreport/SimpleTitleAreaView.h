#pragma once

#include <QPointer>
#include <QString>

#include <string>

class QDialog;
class QPushButton;
class QWidget;

namespace dunmerrow::lib::ui::dialog::bugreport {

// Base of small application-modal dialogs: a title strip (text at the left, an icon at the
// right, on the list-background colour), a separator, the content area of the subclass, a
// second separator and a right-aligned row of push buttons of equal width (at least 80 px).
//
// open() builds the dialog, shows it and runs its own event loop until it is closed; other
// events of the application (and work posted by other threads) keep running meanwhile. When
// no QApplication exists yet, open() makes one for the dialog and ends it afterwards.
class SimpleTitleAreaView {
public:
    // Resource location of the images (their names are normally absolute resource paths).
    static constexpr const char* IMAGE_LOCATION = "com.dunmerrow.lib.ui.dialog.bugreport";

    // Stores the values; no widget is made before open(). parentShell may be null.
    SimpleTitleAreaView(QWidget* parentShell, QString shellTitle, std::string shellIconFileName,
                        QString titleText, std::string titleIconFileName);
    virtual ~SimpleTitleAreaView();
    SimpleTitleAreaView(const SimpleTitleAreaView&) = delete;
    SimpleTitleAreaView& operator=(const SimpleTitleAreaView&) = delete;

    // A button of the bar was pressed; closes the dialog whatever the identifier.
    virtual void buttonPressed(int buttonId);
    // Closes the dialog when it is open; nothing before open().
    virtual void close();
    // Adds a push button to the bar (a widget with a box layout) and returns it. The default
    // button answers Enter in single-line fields.
    virtual QPushButton* createButton(QWidget* parent, int buttonId, const QString& label,
                                      bool defaultButton);
    // One "OK" button, identifier 0, the default button.
    virtual void createButtonsForButtonBar(QWidget* parent);
    // Fills the content area: make the widget as a child of parent and return it; the base
    // puts it into parent's layout unless it is there already.
    virtual QWidget* createDialogArea(QWidget* parent) = 0;
    // The dialog while it exists (during open()), else nullptr.
    virtual QDialog* getShell() const;
    // Builds, shows and runs the dialog; returns when it has been closed.
    virtual void open();

    // The window that is active now (a modal dialog first), or nullptr.
    static QWidget* activeShell();

private:
    QDialog* createShell();
    void createContents(QDialog* shell);
    void createTitleArea(QWidget* parent);
    QWidget* createButtonBar(QWidget* parent);
    void setButtonLayoutData(QPushButton* button);

    QPointer<QWidget> parentShell_;
    QString shellTitle_;
    std::string shellIconFileName_;
    QString titleText_;
    std::string titleIconFileName_;
    QPointer<QDialog> shell_;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
