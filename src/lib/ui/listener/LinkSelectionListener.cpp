/*
 * Passes each activated link, converted to a std::string, to UrlLauncher::launch; the listener
 * keeps no state of its own.
 */
#include "lib/ui/listener/LinkSelectionListener.h"

#include "lib/ui/action/UrlLauncher.h"

namespace dunmerrow::lib::ui::listener {

LinkSelectionListener::LinkSelectionListener(QObject* parent) : QObject(parent) {}

void LinkSelectionListener::widgetSelected(const QString& link) {
    action::UrlLauncher::launch(link.toStdString());
}

}  // namespace dunmerrow::lib::ui::listener
