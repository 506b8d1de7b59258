#pragma once

namespace dunmerrow::maravane::view::action {

// Shows the busy cursor over the program's windows while it lives, for work that holds the UI
// thread; the previous cursor returns however the scope is left. UI thread.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace dunmerrow::maravane::view::action
