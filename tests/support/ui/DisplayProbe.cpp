/*
 * Counts a display as present only when DISPLAY is set, non-empty and opens a connection, which is
 * closed at once.
 */
#include "support/ui/DisplayProbe.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace dunmerrow::test::ui {

bool DisplayProbe::reachable() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return false;
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}

}  // namespace dunmerrow::test::ui
