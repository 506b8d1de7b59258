#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told when a scheduler becomes the active one: a pause is due now.
class RestDueObserver {
public:
    virtual ~RestDueObserver() = default;

    virtual void restDue() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
