#pragma once

class QWidget;

namespace dunmerrow::lib::ui::window {

// The program's open windows, closed together at exit. UI thread only.
class GlobalWindowManager {
public:
    GlobalWindowManager() = delete;

    // Adds the window at the end of the list (once; null is ignored). It leaves the list when
    // it is closed through close() or destroyed.
    static void add(QWidget* window);

    // Asks each window in the list to close, in the order added; stops at the first that
    // refuses (it and the later ones stay open and listed) and returns false. True when all
    // closed.
    static bool close();

    // How many windows the list holds.
    static int size();
};

}  // namespace dunmerrow::lib::ui::window
