#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told on each second of a rest's countdown.
class RestTimerObserver {
public:
    virtual ~RestTimerObserver() = default;

    virtual void restTimeUpdate() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
