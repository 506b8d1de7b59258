/*
 * Static helpers for top-level windows; each works only on the widgets it is given and keeps no
 * state of its own.
 */
#include "lib/ui/widget/ShellHelper.h"

#include <QLayout>
#include <QString>
#include <QWidget>

#include "lib/util/AppContext.h"
#include "lib/win32/Win32Interface.h"

namespace dunmerrow::lib::ui::widget {

void ShellHelper::forceToTop(QWidget* parentShell, QWidget* shell,
                             win32::Win32Interface* winInterface) {
    if (parentShell != nullptr) {
        parentShell->activateWindow();
    }
    // The native facade finds the window by this title, so it is read here and the window should
    // already carry its final title.
    const std::string title = shell->windowTitle().toStdString();
    shell->raise();
    shell->activateWindow();
    if (winInterface != nullptr) {
        winInterface->setWindowNameOnTop(title);
    }
}

void ShellHelper::pack(QWidget* shell, int widthHint, int heightHint, bool changed) {
    QLayout* layout = shell->layout();
    // Without changed the cached layout is used; invalidate then activate recomputes it so
    // sizeHint reflects children added or altered since.
    if (changed && layout != nullptr) {
        layout->invalidate();
        layout->activate();
    }
    // Each dimension is at least the minimum size hint: sizeHint 200x80 with minimum 150x100 gives
    // 200x100.
    const QSize preferred = shell->sizeHint().expandedTo(shell->minimumSizeHint());
    const int width = widthHint != DEFAULT ? widthHint : preferred.width();
    int height = heightHint;
    if (height == DEFAULT) {
        // With a fixed width of 300 and a widget that has height-for-width, the height is
        // heightForWidth(300). With both hints DEFAULT it is the preferred height, and a fixed
        // height hint is always taken as given.
        height = widthHint != DEFAULT && shell->hasHeightForWidth() ? shell->heightForWidth(width)
                                                                    : preferred.height();
    }
    shell->resize(width, height);
}

void ShellHelper::setWindowTitle(QWidget* shell, const util::AppContext& appContext) {
    // Name and version label are joined by a single space.
    shell->setWindowTitle(QString::fromStdString(appContext.getApplicationName() + " " +
                                                 appContext.getVersionLabel()));
}

}  // namespace dunmerrow::lib::ui::widget
