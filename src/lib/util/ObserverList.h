#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace dunmerrow::lib::util {

// Ordered list of observers held weakly: no duplicates by identity, empty or expired ones
// ignored. A notification walks the list as it was when it began, skips every observer removed
// or destroyed since, and keeps each observer alive while calling it. So, whatever thread
// notifies, a destroyed observer is never called, and after remove() returns the observer is
// called at most by a notification that had already reached it. No lock is held while an
// observer runs and remove() never waits for a notification; the notifying thread may drop the
// last reference to an observer.
template <typename Observer>
class ObserverList {
public:
    // Returns true when the observer was added.
    bool add(std::weak_ptr<Observer> observer) {
        const std::shared_ptr<Observer> alive = observer.lock();
        if (!alive) {
            return false;
        }
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<Entries>();
        next->reserve(entries_->size() + 1);
        for (const auto& entry : *entries_) {
            if (entry->identity == alive.get() && !entry->observer.expired()) {
                return false;
            }
            // An expired entry goes now, so that a new object at its address can be listed.
            if (!entry->observer.expired()) {
                next->push_back(entry);
            }
        }
        next->push_back(std::make_shared<Entry>(std::move(observer), alive.get()));
        entries_ = std::move(next);
        return true;
    }

    // Returns true when the observer was listed.
    bool remove(const Observer* observer) {
        if (observer == nullptr) {
            return false;
        }
        std::lock_guard lock(mutex_);
        const auto found = std::find_if(entries_->begin(), entries_->end(), [&](const auto& entry) {
            return entry->identity == observer;
        });
        if (found == entries_->end()) {
            return false;
        }
        (*found)->connected.store(false);
        auto next = std::make_shared<Entries>(*entries_);
        next->erase(next->begin() + (found - entries_->begin()));
        entries_ = std::move(next);
        return true;
    }

    void clear() {
        std::lock_guard lock(mutex_);
        for (const auto& entry : *entries_) {
            entry->connected.store(false);
        }
        entries_ = std::make_shared<const Entries>();
    }

    // Counts the listed observers that are still alive.
    std::size_t size() const {
        const Snapshot current = snapshot();
        return static_cast<std::size_t>(
            std::count_if(current->begin(), current->end(),
                          [](const auto& entry) { return !entry->observer.expired(); }));
    }
    bool empty() const { return size() == 0; }

    // Calls fn(observer&) for each observer listed when the call began, in subscription order,
    // skipping those removed or destroyed since.
    template <typename Fn>
    void forEach(Fn&& fn) const {
        const Snapshot current = snapshot();
        for (const auto& entry : *current) {
            if (!entry->connected.load()) {
                continue;
            }
            if (const std::shared_ptr<Observer> observer = entry->observer.lock()) {
                fn(*observer);
            }
        }
    }

private:
    struct Entry {
        Entry(std::weak_ptr<Observer> observer, const Observer* identity)
            : observer(std::move(observer)), identity(identity) {}
        const std::weak_ptr<Observer> observer;
        const Observer* const identity;
        std::atomic<bool> connected{true};
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    using Snapshot = std::shared_ptr<const Entries>;

    Snapshot snapshot() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

    mutable std::mutex mutex_;
    // Replaced whole on every change, so a notification's snapshot costs a reference count.
    Snapshot entries_ = std::make_shared<const Entries>();
};

}  // namespace dunmerrow::lib::util
