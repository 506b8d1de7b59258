#pragma once

#include <QDialog>
#include <QPointer>
#include <QToolButton>

#include <memory>
#include <string>

#include "lib/ui/adapter/ILabelProvider.h"
#include "lib/ui/adapter/ITreeContentProvider.h"

class QDialogButtonBox;

namespace dunmerrow::lib::ui::dialog::helpdialog {

class BrowserBackAction;
class BrowserForwardAction;
class BrowserHomeAction;
class ContentBrowser;

// The modeless help window of one document: a tool bar with Back, Forward and Home, the
// contents tree and the page browser, and an OK button that closes it. The window deletes
// itself when closed and is closed with the program's other windows at exit. UI thread only.
class HelpDialog : public QDialog {
    Q_OBJECT

public:
    // NullPointerError "treeContentProvider" or "labelProvider" for a null provider. The
    // contents are made by the first open(). docDirName ends with a path separator.
    HelpDialog(QWidget* parentShell, std::string dialogName, std::string docDirName,
               std::shared_ptr<const adapter::ITreeContentProvider> treeContentProvider,
               std::shared_ptr<const adapter::ILabelProvider> labelProvider);
    ~HelpDialog() override;

    // Makes the contents on the first call, then shows the window without blocking.
    void open() override;

    // Null until the contents are made.
    virtual ContentBrowser* getContentBrowser() const;
    virtual const std::string& getDocDirName() const;
    const std::string& getDialogName() const { return dialogName; }

    // The Back and Forward items follow the browser's history; null before open().
    QToolButton* getBackToolItem() const { return backToolItem; }
    QToolButton* getForwardToolItem() const { return forwardToolItem; }
    QToolButton* getHomeToolItem() const { return homeToolItem; }

protected:
    virtual void createButtonsForButtonBar(QDialogButtonBox* buttonBar);
    virtual QWidget* createDialogArea(QWidget* parent);

private:
    void createContents();
    void createActions();
    void createToolBar(QWidget* parent);
    void updateToolItems();

    std::shared_ptr<const adapter::ITreeContentProvider> treeContentProvider;
    std::shared_ptr<const adapter::ILabelProvider> labelProvider;
    std::string dialogName;
    QPointer<BrowserBackAction> backAction;
    QPointer<BrowserForwardAction> forwardAction;
    QPointer<BrowserHomeAction> homeAction;
    QPointer<QToolButton> backToolItem;
    QPointer<QToolButton> forwardToolItem;
    QPointer<QToolButton> homeToolItem;
    std::string docDirName;
    std::unique_ptr<ContentBrowser> contentBrowser;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
