#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told after every tick and every change of the schedulers' counters.
class UpdateObserver {
public:
    virtual ~UpdateObserver() = default;

    virtual void postUpdate() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
