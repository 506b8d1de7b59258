#pragma once

class QWidget;

namespace dunmerrow::lib::util {
class AppContext;
}
namespace dunmerrow::lib::win32 {
class Win32Interface;
}

namespace dunmerrow::lib::ui::widget {

// Sizing, titling and raising of top-level windows. UI thread only.
class ShellHelper {
public:
    // A free dimension for pack().
    static constexpr int DEFAULT = -1;

    ShellHelper() = delete;

    // Brings the window (a dialog) to the very front: activates the parent, then the window
    // itself, and asks the native facade to put the top-level window of that exact title on
    // top of all windows (skipped when winInterface is null).
    static void forceToTop(QWidget* parentShell, QWidget* shell,
                           win32::Win32Interface* winInterface);

    // Resizes the window to its preferred size for the hints (DEFAULT for a free dimension);
    // with a fixed width the height is the one needed at that width. changed: the layout is
    // computed afresh.
    static void pack(QWidget* shell, int widthHint, int heightHint, bool changed);

    // The title "<application name> <version label>", as in "Maravane 2.0.7".
    static void setWindowTitle(QWidget* shell, const util::AppContext& appContext);
};

}  // namespace dunmerrow::lib::ui::widget
