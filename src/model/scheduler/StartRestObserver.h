#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told when the current rest has been started.
class StartRestObserver {
public:
    virtual ~StartRestObserver() = default;

    virtual void currentRestStart() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
