/*
 * Tests that the running application object is an ExtApplication that stays up after its last
 * window closes. An exception from an event handler or an asyncExec task must be written to
 * std::cerr without stopping the event loop. CerrCapture redirects std::cerr's buffer for its
 * lifetime so the report can be read back. ThrowingReceiver throws on user events and
 * CountingReceiver counts them, which allows failing and succeeding deliveries to be interleaved.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <iostream>
#include <sstream>
#include <string>

#include "lib/ui/widget/ExtApplication.h"
#include "lib/ui/widget/UiThread.h"
#include "lib/util/IllegalStateError.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui::widget {
namespace {

using test::ui::UiTest;

// Collects what is written to std::cerr while it lives.
class CerrCapture {
public:
    // rdbuf returns the previous buffer, which the destructor puts back so std::cerr writes
    // normally again after the test.
    CerrCapture() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CerrCapture() { std::cerr.rdbuf(previous_); }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* previous_;
};

// Throws from its handler of user events.
class ThrowingReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw util::IllegalStateError("handler failed");
        }
        return QObject::event(event);
    }
};

// Counts the user events it receives.
class CountingReceiver : public QObject {
public:
    int count = 0;
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            ++count;
            return true;
        }
        return QObject::event(event);
    }
};

TEST(ExtApplicationTest, TheApplicationIsOursAndOutlivesItsWindows) {
    ASSERT_NE(qobject_cast<ExtApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST(ExtApplicationTest, AnEventHandlerErrorIsWrittenToStderrAndTheLoopGoesOn) {
    ThrowingReceiver thrower;
    CountingReceiver counter;
    CerrCapture err;
    // Events alternate thrower, counter, thrower, counter; the counter reaching 2 shows delivery
    // carried on past both throws.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    ASSERT_TRUE(UiTest::waitUntil([&] { return counter.count == 2; }));
    const std::string text = err.text();
    EXPECT_NE(text.find("Unhandled event loop exception\nIllegalStateError: handler failed"),
              std::string::npos)
        << text;
    // Searching again from just after the first hit checks that the second throw was reported too.
    EXPECT_NE(text.find("handler failed", text.find("handler failed") + 1), std::string::npos)
        << "the second failure was not reported: " << text;
}

TEST(ExtApplicationTest, AnAsyncExecTaskErrorDoesNotStopTheTasksAfterIt) {
    bool laterRan = false;
    CerrCapture err;
    UiThread::asyncExec([] { throw util::IllegalStateError("async failed"); });
    // An exception that is not a std::exception is reported as unknown exception, and the third
    // task still runs after both failures.
    UiThread::asyncExec([] { throw 42; });
    UiThread::asyncExec([&] { laterRan = true; });
    ASSERT_TRUE(UiTest::waitUntil([&] { return laterRan; }));
    const std::string text = err.text();
    EXPECT_NE(text.find("IllegalStateError: async failed"), std::string::npos) << text;
    EXPECT_NE(text.find("Unhandled event loop exception\nunknown exception"), std::string::npos)
        << text;
}

}  // namespace
}  // namespace dunmerrow::lib::ui::widget
