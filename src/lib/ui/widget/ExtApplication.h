#pragma once

#include <QApplication>

#include <exception>

namespace dunmerrow::lib::ui::widget {

// The program's QApplication: an exception that escapes the handling of an event is written
// to stderr and the event loop goes on. Closing the last window does not end the loop.
class ExtApplication : public QApplication {
    Q_OBJECT

public:
    // argc must outlive the application (QApplication keeps a reference to it).
    ExtApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Writes "Unhandled event loop exception" and the error's stack trace to stderr.
    static void handleException(std::exception_ptr error) noexcept;
};

}  // namespace dunmerrow::lib::ui::widget
