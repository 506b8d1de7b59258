/*
 * Implements the widget-test helpers: button lookup and deferred clicks, screenshots, and two
 * pollers. WindowWatcher and UiScript each start a 20 ms QTimer in their constructor. They work
 * from whatever event loop turns, including a modal dialog's own loop, and stop with their
 * destruction.
 */
#include "support/ui/UiTest.h"

#include <QDir>

#include <QAbstractButton>
#include <QTest>

#include <utility>

namespace dunmerrow::test::ui {

bool UiTest::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

QAbstractButton* UiTest::findButton(QWidget* root, const QString& text) {
    if (root == nullptr) {
        return nullptr;
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        // The text is copied before the '&' marks are removed, so the button keeps its mnemonic;
        // "&OK" matches "OK".
        if (QString(button->text()).remove(QLatin1Char('&')) == text) {
            return button;
        }
    }
    return nullptr;
}

bool UiTest::clickLater(QWidget* root, const QString& text) {
    QAbstractButton* button = findButton(root, text);
    if (button == nullptr) {
        return false;
    }
    // Because the button is the context object, the queued click is dropped if the button is
    // destroyed before the event loop gets to it.
    QTimer::singleShot(0, button, &QAbstractButton::click);
    return true;
}

WindowWatcher::WindowWatcher(Match match, Action action)
    : match_(std::move(match)), action_(std::move(action)) {
    connect(&timer_, &QTimer::timeout, this, &WindowWatcher::poll);
    timer_.start(20);
}

void WindowWatcher::poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A widget already in seen_ is skipped even after being hidden and shown again, so the
        // action runs once per window.
        if (!widget->isVisible() || !match_(widget) || seen_.contains(widget)) {
            continue;
        }
        seen_.append(widget);
        action_(widget);
    }
}

}  // namespace dunmerrow::test::ui

namespace dunmerrow::test::ui {

UiScript::UiScript() {
    connect(&timer_, &QTimer::timeout, this, &UiScript::poll);
    timer_.start(20);
}

UiScript& UiScript::then(std::function<bool()> ready, std::function<void()> action) {
    steps_.append({std::move(ready), std::move(action)});
    return *this;
}

void UiScript::poll() {
    // At most one step runs per tick, even when the following step is already ready.
    if (finished() || !steps_[next_].ready()) {
        return;
    }
    // The step is copied and next_ advanced before the action runs. The action may start a nested
    // event loop that polls again, or may call then() and grow steps_; either way the same step
    // never runs twice.
    const Step step = steps_[next_];
    ++next_;
    step.action();
}

void UiTest::saveShot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("MARAVANE_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace dunmerrow::test::ui
