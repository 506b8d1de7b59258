#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told when a rest's countdown has reached zero.
class RestEndObserver {
public:
    virtual ~RestEndObserver() = default;

    virtual void restEnd() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
