#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told when keyboard or mouse input was seen during a rest.
class RestActiveObserver {
public:
    virtual ~RestActiveObserver() = default;

    virtual void restActiveUpdate() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
