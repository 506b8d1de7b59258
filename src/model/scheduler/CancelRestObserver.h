#pragma once

namespace dunmerrow::maravane::model::scheduler {

// Told when the current rest has been cancelled.
class CancelRestObserver {
public:
    virtual ~CancelRestObserver() = default;

    virtual void currentRestCanceled() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
