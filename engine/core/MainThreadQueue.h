#pragma once
// A queue any thread may post to; the frame loop drains it on the main thread at the start of a frame.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    // Safe from any thread.
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(work));
    }
    // Runs everything posted before this call; work posted while draining waits for the next drain.
    void Drain() {
        {
            std::lock_guard lock(mutex_);
            running_.swap(pending_);
        }
        for (auto& work : running_) work();
        running_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

} // namespace eng
