#pragma once

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace dunmerrow::test::ui {

// Helpers of the widget tests. All run on the UI thread.
class UiTest {
public:
    UiTest() = delete;

    // Processes events until done() holds or timeoutMs pass; the final value of done().
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

    // Visible top-level widgets of type T whose window title is title (any title when empty).
    template <typename T>
    static QList<T*> topLevels(const QString& title = {}) {
        QList<T*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* typed = qobject_cast<T*>(widget);
            if (typed != nullptr && typed->isVisible() &&
                (title.isEmpty() || typed->windowTitle() == title)) {
                found.append(typed);
            }
        }
        return found;
    }

    // The first button under root whose text, without '&' mnemonics, is text; else nullptr.
    static QAbstractButton* findButton(QWidget* root, const QString& text);

    // Clicks the button from the event loop, after the caller has returned (so that a modal
    // dialog the click opens does not block the caller). False when there is no such button.
    static bool clickLater(QWidget* root, const QString& text);

    // Saves a picture of the widget as <name>.png in the folder that MARAVANE_SHOTS names, for a
    // person to look at (tools/screenshots.sh); nothing when it is not set.
    static void saveShot(QWidget& widget, const QString& name);
};

// Waits for windows from the event loop, also inside modal loops: every 20 ms it looks for
// visible top-level widgets that match and hands each new one to the action once.
class WindowWatcher : public QObject {
public:
    using Match = std::function<bool(QWidget*)>;
    using Action = std::function<void(QWidget*)>;

    WindowWatcher(Match match, Action action);

    // Matches visible top-level widgets of type T with the given window title.
    template <typename T>
    static Match titled(const QString& title) {
        return [title](QWidget* widget) {
            return qobject_cast<T*>(widget) != nullptr && widget->windowTitle() == title;
        };
    }

    // How many windows the action was given.
    int handled() const { return static_cast<int>(seen_.size()); }

private:
    void poll();

    Match match_;
    Action action_;
    QList<QPointer<QWidget>> seen_;
    QTimer timer_;
};

}  // namespace dunmerrow::test::ui

namespace dunmerrow::test::ui {

// A user's steps through dialogs that run their own modal loops: every 20 ms, from whatever
// event loop runs, the next step's condition is checked and, once it holds, its action runs.
// Actions should not block: click with UiTest::clickLater.
class UiScript : public QObject {
public:
    UiScript();

    UiScript& then(std::function<bool()> ready, std::function<void()> action);
    // How many steps have run.
    int done() const { return next_; }
    bool finished() const { return next_ == static_cast<int>(steps_.size()); }

private:
    void poll();

    struct Step {
        std::function<bool()> ready;
        std::function<void()> action;
    };
    QList<Step> steps_;
    int next_ = 0;
    QTimer timer_;
};

}  // namespace dunmerrow::test::ui
