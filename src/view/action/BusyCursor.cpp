/*
 * Pushes the wait cursor onto Qt's override cursor stack when constructed and pops it when
 * destroyed, so nested guards unwind in order.
 */
#include "view/action/BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace dunmerrow::maravane::view::action {

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace dunmerrow::maravane::view::action
