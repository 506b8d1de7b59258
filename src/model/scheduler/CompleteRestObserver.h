#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told when the current rest has been completed.
class CompleteRestObserver {
public:
    virtual ~CompleteRestObserver() = default;

    virtual void currentRestComplete() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
