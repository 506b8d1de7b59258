/*
 * The About dialog builds on the image dialog. The constructor parents it to the active window and
 * registers it with the global window manager. createDialogArea appends the version line, the
 * wrapped notice and a separator to the base area, and open runs the dialog modally.
 */
#include "view/about/AboutView.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/widget/DialogLayoutHelper.h"
#include "lib/ui/widget/VisualDescWidgetFactory.h"
#include "lib/ui/window/GlobalWindowManager.h"

namespace dunmerrow::maravane::view::about {

AboutView::AboutView(const model::about::AboutModelInterface& model)
    : VisualDescImageDialog(QApplication::activeWindow(), DIALOG_NAME), model_(model) {
    lib::ui::window::GlobalWindowManager::add(this);
}

void AboutView::open() {
    exec();
}

QWidget* AboutView::createDialogArea(QWidget* parent) {
    using lib::ui::widget::VisualDescWidgetFactory;
    QWidget* area = VisualDescImageDialog::createDialogArea(parent);

    auto* content = new QWidget(area);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(CONTENT_MARGIN, CONTENT_MARGIN, CONTENT_MARGIN, CONTENT_MARGIN);
    layout->setSpacing(CONTENT_MARGIN);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->layout()->addWidget(content);

    // The notice width is the picture's width less a margin on each side, floored at 0: a 400
    // pixel picture gives 380.
    const int width = std::max(0, getImageWidth() - 2 * CONTENT_MARGIN);
    // The version label and the build number fill the description's two arguments.
    layout->addWidget(VisualDescWidgetFactory::createLabel(
        content, "AboutDialog.VersionLabel", {model_.getVersionLabel(), model_.getBuildNumber()}));
    QLabel* notice = VisualDescWidgetFactory::createLabel(content, "AboutDialog.CopyrightLabel");
    notice->setWordWrap(true);
    notice->setFixedWidth(width);
    layout->addWidget(notice);

    area->layout()->addWidget(lib::ui::widget::DialogLayoutHelper::createSeparator(area));
    return area;
}

void AboutView::createButtonsForButtonBar(QDialogButtonBox* buttonBar) {
    // This is the only button. Its accept role ends exec, and as the default button it is pressed
    // by Enter.
    buttonBar
        ->addButton(
            QString::fromStdString(lib::ui::resource::VisualDescManager::getText("OkLabel")),
            QDialogButtonBox::AcceptRole)
        ->setDefault(true);
}

}  // namespace dunmerrow::maravane::view::about
