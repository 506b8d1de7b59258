#include "lib/ui/widget/ExtApplication.h"

#include <iostream>
#include <string>

#include "lib/util/ExceptionHelper.h"

namespace dunmerrow::lib::ui::widget {

ExtApplication::ExtApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The program lives in the tray: its loop ends when it says so, not with its last window.
    setQuitOnLastWindowClosed(false);
}

bool ExtApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

void ExtApplication::handleException(std::exception_ptr error) noexcept {
    try {
        std::string text = "unknown exception";
        try {
            if (error) {
                std::rethrow_exception(error);
            }
        } catch (const std::exception& e) {
            text = util::ExceptionHelper::stackTraceAsString(e);
        } catch (...) {
        }
        std::cerr << "Unhandled event loop exception\n" << text << std::endl;
    } catch (...) {
        // Nothing more can be done about a failure to report.
    }
}

}  // namespace dunmerrow::lib::ui::widget
