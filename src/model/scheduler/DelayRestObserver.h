#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told when the current rest has been delayed.
class DelayRestObserver {
public:
    virtual ~DelayRestObserver() = default;

    virtual void currentRestDelay() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
