#pragma once

namespace dunmerrow::test::ui {

// Whether the X display named by DISPLAY accepts a connection (Xlib kept out of Qt code).
class DisplayProbe {
public:
    DisplayProbe() = delete;
    static bool reachable();
};

}  // namespace dunmerrow::test::ui
