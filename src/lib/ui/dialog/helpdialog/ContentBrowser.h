#pragma once

#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/ui/adapter/ILabelProvider.h"
#include "lib/ui/adapter/ITreeContentProvider.h"
#include "lib/ui/dialog/helpdialog/DocTreeSelectionChangedListener.h"

class QSplitter;
class QTreeView;
class QWidget;

namespace dunmerrow::lib::ui::adapter {
class ProviderTreeModel;
}

namespace dunmerrow::lib::ui::dialog::helpdialog {

class LocalDocumentBrowser;

// The contents tree and the page browser of a help document, side by side with a sash
// between them (the tree takes a quarter of the width at first). Selecting a heading shows
// its page at its anchor. The widgets belong to the parent; this object only drives them and
// must not outlive them. UI thread only.
class ContentBrowser {
public:
    using Element = adapter::ITreeContentProvider::Element;

    // NullPointerError "parent", "treeContentProvider" or "labelProvider" for a null argument.
    // docDirName ends with a path separator (or is empty for the working folder).
    ContentBrowser(QWidget* parent, std::string docDirName,
                   std::shared_ptr<const adapter::ITreeContentProvider> treeContentProvider,
                   std::shared_ptr<const adapter::ILabelProvider> labelProvider);
    ~ContentBrowser();
    ContentBrowser(const ContentBrowser&) = delete;
    ContentBrowser& operator=(const ContentBrowser&) = delete;

    // Called after every change of the page or the history.
    void addLocationListener(std::function<void()> listener);

    // Each answers whether the browser moved.
    bool back();
    bool forward();
    // Selects the first top-level heading, which shows its page; nothing in an empty tree.
    void home();
    bool isBackEnabled() const;
    bool isForwardEnabled() const;

    // Selects each top-level heading on that page in turn (the last stays selected) and, for
    // each, shows the page at anchorName when one is given. A page without a top-level
    // heading selects and shows nothing.
    void navigate(const std::string& documentFileName,
                  const std::optional<std::string>& anchorName);

    // The widget that holds the tree, the sash and the browser.
    QWidget* getControl() const;
    QTreeView* getTreeView() const;
    LocalDocumentBrowser* getBrowser() const;
    QSplitter* getSash() const;
    // The first selected heading, null when none is selected.
    Element getSelectedHeading() const;

private:
    void createDocumentControls(QWidget* parent);
    void initTreeBrowser();
    // Makes the heading the selection; when it is selected already, shows its page again.
    void select(Element heading);

    std::string docDirName;
    std::shared_ptr<const adapter::ITreeContentProvider> treeContentProvider;
    std::shared_ptr<const adapter::ILabelProvider> labelProvider;
    QPointer<QWidget> composite;
    QPointer<QSplitter> sash;
    QPointer<QTreeView> treeView;
    QPointer<adapter::ProviderTreeModel> treeModel;
    QPointer<LocalDocumentBrowser> browser;
    std::unique_ptr<DocTreeSelectionChangedListener> selectionListener;
    std::vector<QMetaObject::Connection> connections;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
