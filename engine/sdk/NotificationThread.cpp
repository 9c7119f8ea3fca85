/*
 * Runs posted closures one at a time, in posting order, on a worker thread that the first post
 * starts. One mutex guards the queue and both flags; the worker lets go of it while a closure
 * runs, so that closure may post more work itself.
 */
#include "engine/sdk/NotificationThread.h"

namespace eng::sdk {

NotificationThread::~NotificationThread() {
    {
        // Set under the mutex, or the worker could miss the wake between testing its condition and
        // falling asleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void NotificationThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        queue_.push_back(std::move(work));
        if (!worker_.joinable()) worker_ = std::thread([this] { Loop(); });
    }
    wake_.notify_one();
}

void NotificationThread::WaitIdle() {
    if (IsCurrent()) return; // waiting on itself would never end
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
}

void NotificationThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Work still queued at shutdown is dropped: its receivers are going away.
        if (stop_) break;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        lock.unlock();
        work();
        lock.lock();
        running_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    running_ = false;
    queue_.clear();
    idle_.notify_all();
}

} // namespace eng::sdk
