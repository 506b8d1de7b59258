#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told when a pause is to be shown to the user.
class RestStartObserver {
public:
    virtual ~RestStartObserver() = default;

    virtual void restStart() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
