/*
 * Keeps a function-local static list of QPointers, which read as null once their widget is
 * destroyed. Every entry point first prunes those null entries, so closed-and-deleted windows
 * never linger in the list.
 */
#include "lib/ui/window/GlobalWindowManager.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace dunmerrow::lib::ui::window {

namespace {

std::vector<QPointer<QWidget>>& windows() {
    // Built on first use and shared by every call.
    static std::vector<QPointer<QWidget>> list;
    return list;
}

void dropDestroyed() {
    std::erase_if(windows(), [](const QPointer<QWidget>& window) { return window.isNull(); });
}

}  // namespace

void GlobalWindowManager::add(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    dropDestroyed();
    auto& list = windows();
    // The QPointer is compared with the raw pointer, so a window already listed is not added
    // twice.
    if (std::find(list.begin(), list.end(), window) == list.end()) {
        list.emplace_back(window);
    }
}

bool GlobalWindowManager::close() {
    dropDestroyed();
    auto& list = windows();
    while (!list.empty()) {
        // Copied because closing can change the list and invalidate any reference into it.
        QPointer<QWidget> window = list.front();
        // A window destroyed in the meantime counts as closed; one that refuses stays at the front
        // of the list.
        if (window != nullptr && !window->close()) {
            return false;
        }
        // Closing may have destroyed windows or added new ones: find it again.
        auto found = std::find(list.begin(), list.end(), window);
        if (found != list.end()) {
            list.erase(found);
        }
        dropDestroyed();
    }
    return true;
}

int GlobalWindowManager::size() {
    dropDestroyed();
    // The count is taken after pruning, so destroyed windows are never counted.
    return static_cast<int>(windows().size());
}

}  // namespace dunmerrow::lib::ui::window
