/*
 * Builds the help window's browsing area: a tree of headings on the left and a document browser on
 * the right, in one splitter. A change of tree selection sends the selected heading to a
 * DocTreeSelectionChangedListener made for that browser and the document directory. home and
 * navigate work by selecting headings, so every page change starting from the tree goes through
 * that listener, while back and forward use the browser's own history. The signal connections are
 * kept in a list so the destructor can cut them.
 */
#include "lib/ui/dialog/helpdialog/ContentBrowser.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QObject>
#include <QSplitter>
#include <QTreeView>

#include <utility>

#include "lib/ui/adapter/ProviderTreeModel.h"
#include "lib/ui/dialog/helpdialog/LocalDocumentBrowser.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

namespace {

constexpr int WIDTH_HINT = 800;
constexpr int HEIGHT_HINT = 640;
constexpr int MARGIN = 5;

// The browsing area's preferred size, whatever its contents prefer.
class HintedWidget : public QWidget {
public:
    using QWidget::QWidget;
    // Sets the preferred size at 800 x 640, whatever the size hints of the tree and the browser.
    QSize sizeHint() const override { return {WIDTH_HINT, HEIGHT_HINT}; }
};

}  // namespace

ContentBrowser::ContentBrowser(
    QWidget* parent, std::string docDirName,
    std::shared_ptr<const adapter::ITreeContentProvider> treeContentProvider,
    std::shared_ptr<const adapter::ILabelProvider> labelProvider)
    : docDirName(std::move(docDirName)),
      treeContentProvider(std::move(treeContentProvider)),
      labelProvider(std::move(labelProvider)) {
    // All checks run before any widget is made, so a failing call leaves nothing behind in parent.
    if (parent == nullptr) {
        throw util::NullPointerError("parent");
    }
    // The providers have already been moved into the members, so the members are what must be
    // checked.
    if (!this->treeContentProvider) {
        throw util::NullPointerError("treeContentProvider");
    }
    if (!this->labelProvider) {
        throw util::NullPointerError("labelProvider");
    }
    createDocumentControls(parent);
}

ContentBrowser::~ContentBrowser() {
    // The widgets may outlive this object for a moment while their owner is torn down.
    for (const auto& connection : connections) {
        QObject::disconnect(connection);
    }
}

void ContentBrowser::createDocumentControls(QWidget* parent) {
    // Every widget is a child of parent and owned by Qt, not by this object.
    composite = new HintedWidget(parent);
    auto* layout = new QHBoxLayout(composite);
    layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);

    // The sash may be dragged to either edge; no minimum width is kept.
    sash = new QSplitter(Qt::Horizontal, composite);
    // Collapsible children let the sash hide either pane entirely.
    sash->setChildrenCollapsible(true);
    layout->addWidget(sash);

    treeView = new QTreeView(sash);
    treeView->setHeaderHidden(true);
    treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeModel = new adapter::ProviderTreeModel(treeContentProvider, labelProvider,
                                               treeContentProvider->getParent(nullptr), treeView);
    treeView->setModel(treeModel);

    browser = new LocalDocumentBrowser(docDirName, sash);

    sash->addWidget(treeView);
    sash->addWidget(browser);
    sash->setStretchFactor(0, 1);
    sash->setStretchFactor(1, 3);
    // Starts the tree at 800 / 4 = 200 pixels and the browser at 600; the stretch factors 1 and 3
    // keep that ratio when the area is resized.
    sash->setSizes({WIDTH_HINT / 4, WIDTH_HINT - WIDTH_HINT / 4});

    // Must follow setModel, because the tree view's selection model exists only once a model is
    // set.
    initTreeBrowser();
}

void ContentBrowser::initTreeBrowser() {
    selectionListener = std::make_unique<DocTreeSelectionChangedListener>(browser, docDirName);
    connections.push_back(
        QObject::connect(treeView->selectionModel(), &QItemSelectionModel::selectionChanged,
                         [this]() { selectionListener->selectionChanged(getSelectedHeading()); }));
}

void ContentBrowser::addLocationListener(std::function<void()> listener) {
    // An empty function is ignored rather than connected.
    if (!listener) {
        return;
    }
    connections.push_back(QObject::connect(browser, &QTextBrowser::historyChanged,
                                           [listener = std::move(listener)]() { listener(); }));
}

bool ContentBrowser::back() {
    // Returns false, and changes nothing, when the history has no earlier page.
    if (!browser->isBackwardAvailable()) {
        return false;
    }
    browser->backward();
    return true;
}

bool ContentBrowser::forward() {
    if (!browser->isForwardAvailable()) {
        return false;
    }
    browser->forward();
    return true;
}

void ContentBrowser::home() {
    const std::vector<Element> elements =
        treeContentProvider->getElements(treeContentProvider->getParent(nullptr));
    if (!elements.empty()) {
        select(elements.front());
    }
}

bool ContentBrowser::isBackEnabled() const {
    return browser->isBackwardAvailable();
}

bool ContentBrowser::isForwardEnabled() const {
    return browser->isForwardAvailable();
}

void ContentBrowser::navigate(const std::string& documentFileName,
                              const std::optional<std::string>& anchorName) {
    // Only top-level headings are searched; a file that only a nested heading has leads to no
    // selection.
    for (Element heading :
         treeContentProvider->getElements(treeContentProvider->getParent(nullptr))) {
        if (heading->getDocumentFileName() != documentFileName) {
            continue;
        }
        select(heading);
        // The anchor page is set after the selection, so it replaces the page that the selection
        // listener has just shown.
        if (anchorName) {
            browser->setSource(
                LocalDocumentBrowser::pageUrl(docDirName, documentFileName, anchorName));
        }
    }
}

void ContentBrowser::select(Element heading) {
    const QModelIndex index = treeModel->indexOf(heading);
    // A heading that the model does not contain is ignored.
    if (!index.isValid()) {
        return;
    }
    QItemSelectionModel* selection = treeView->selectionModel();
    if (selection->isSelected(index) && selection->selectedIndexes().size() == 1) {
        // No change of selection, so no event: show the heading's page again.
        selectionListener->selectionChanged(heading);
        return;
    }
    // ClearAndSelect replaces the selection and emits selectionChanged, which reaches the listener
    // through the connection made in initTreeBrowser.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

ContentBrowser::Element ContentBrowser::getSelectedHeading() const {
    const QModelIndexList selected = treeView->selectionModel()->selectedIndexes();
    // Null when nothing is selected; single selection means the first index is the heading's row.
    return selected.isEmpty() ? nullptr : treeModel->elementAt(selected.front());
}

QWidget* ContentBrowser::getControl() const {
    // The outer widget, sized by HintedWidget, which the owner places in its own layout.
    return composite;
}

QTreeView* ContentBrowser::getTreeView() const {
    return treeView;
}

LocalDocumentBrowser* ContentBrowser::getBrowser() const {
    return browser;
}

QSplitter* ContentBrowser::getSash() const {
    return sash;
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
