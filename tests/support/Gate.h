#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace dunmerrow::test {

// A one-way latch between test threads: closed until opened, then open for good.
class Gate {
public:
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Waits up to ten seconds; false when the gate stayed closed.
    bool wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return open_; });
    }
    bool isOpen() {
        std::lock_guard lock(mutex_);
        return open_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

}  // namespace dunmerrow::test
