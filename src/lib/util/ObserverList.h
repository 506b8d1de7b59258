#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace dunmerrow::lib::util {

// Ordered list of non-owning observer pointers: no duplicates by identity, null ignored.
// Notification walks a snapshot; taking one costs a reference count, never an allocation,
// because every change replaces the whole (immutable) vector. An observer removed while another
// thread notifies may still be called by that notification.
template <typename Observer>
class ObserverList {
public:
    using Snapshot = std::shared_ptr<const std::vector<Observer*>>;

    ObserverList() : observers_(std::make_shared<const std::vector<Observer*>>()) {}

    // Returns true when the observer was added.
    bool add(Observer* observer) {
        if (observer == nullptr) {
            return false;
        }
        std::lock_guard lock(mutex_);
        if (std::find(observers_->begin(), observers_->end(), observer) != observers_->end()) {
            return false;
        }
        auto next = std::make_shared<std::vector<Observer*>>(*observers_);
        next->push_back(observer);
        observers_ = std::move(next);
        return true;
    }

    // Returns true when the observer was listed.
    bool remove(Observer* observer) {
        if (observer == nullptr) {
            return false;
        }
        std::lock_guard lock(mutex_);
        auto found = std::find(observers_->begin(), observers_->end(), observer);
        if (found == observers_->end()) {
            return false;
        }
        auto next = std::make_shared<std::vector<Observer*>>(*observers_);
        next->erase(next->begin() + (found - observers_->begin()));
        observers_ = std::move(next);
        return true;
    }

    void clear() {
        std::lock_guard lock(mutex_);
        observers_ = std::make_shared<const std::vector<Observer*>>();
    }

    Snapshot snapshot() const {
        std::lock_guard lock(mutex_);
        return observers_;
    }

    bool empty() const { return snapshot()->empty(); }
    std::size_t size() const { return snapshot()->size(); }

    // Calls fn(observer) for each observer of a snapshot, in subscription order.
    template <typename Fn>
    void forEach(Fn&& fn) const {
        Snapshot current = snapshot();
        for (Observer* observer : *current) {
            fn(observer);
        }
    }

private:
    mutable std::mutex mutex_;
    Snapshot observers_;
};

}  // namespace dunmerrow::lib::util
