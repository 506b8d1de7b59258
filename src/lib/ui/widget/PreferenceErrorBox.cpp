/*
 * Turns a preference store's listener failures into a modal critical box. The exception itself is
 * ignored, and the box is run on the UI thread through UiThread::syncExec, which returns only once
 * the box is closed.
 */
#include "lib/ui/widget/PreferenceErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "lib/persistance/PreferenceStore.h"
#include "lib/ui/widget/UiThread.h"

namespace dunmerrow::lib::ui::widget {

void PreferenceErrorBox::install(persistance::PreferenceStore& store) {
    store.setListenerErrorHandler([](const std::exception&) { UiThread::syncExec(&show); });
}

void PreferenceErrorBox::show() {
    QMessageBox::critical(QApplication::activeWindow(), QString::fromUtf8(TITLE),
                          QString::fromUtf8(MESSAGE));
}

}  // namespace dunmerrow::lib::ui::widget
