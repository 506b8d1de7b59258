/*
 * Labels each heading with its text and gives it no picture.
 */
#include "lib/ui/adapter/TreeLabelHeadingProvider.h"

namespace dunmerrow::lib::ui::adapter {

QIcon TreeLabelHeadingProvider::getImage(Element /*element*/) const {
    return {};
}

QString TreeLabelHeadingProvider::getText(Element element) const {
    // A heading without text gets an empty label, so the missing text is never dereferenced.
    if (element == nullptr || !element->getHeadingText()) {
        return {};
    }
    return QString::fromStdString(*element->getHeadingText());
}

}  // namespace dunmerrow::lib::ui::adapter
