/*
 * A mutex-guarded list of the strings that fakes record, kept in the order added; readers get
 * copies, so they can inspect it while other threads keep adding.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace dunmerrow::test {

// The calls that fakes saw, in order, from any thread.
class CallLog {
public:
    void add(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    // Returns a copy taken under the lock, so callers iterate without holding it.
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // The calls that start with prefix, in order.
    std::vector<std::string> callsOf(const std::string& prefix) const {
        std::vector<std::string> result;
        // Filters a snapshot, so calls added meanwhile are not seen; an empty prefix matches every
        // call.
        for (const auto& call : calls()) {
            if (call.rfind(prefix, 0) == 0) {
                result.push_back(call);
            }
        }
        return result;
    }
    bool contains(const std::string& call) const {
        const auto all = calls();
        return std::find(all.begin(), all.end(), call) != all.end();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// call("view.x", true) gives "view.x(true)", the form the fakes log boolean calls in.
inline std::string call(const std::string& name, bool flag) {
    return name + (flag ? "(true)" : "(false)");
}

}  // namespace dunmerrow::test
