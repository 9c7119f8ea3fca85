#pragma once
// A thread of an outside service's own, on which it delivers its notifications in the order they were
// posted, the way SDKs call back from their worker threads. Started on first use, joined on destruction.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng::sdk {

class NotificationThread {
public:
    NotificationThread() = default;
    ~NotificationThread();
    NotificationThread(const NotificationThread&) = delete;
    NotificationThread& operator=(const NotificationThread&) = delete;

    // Safe from any thread.
    void Post(std::function<void()> work);
    // Blocks until everything posted so far has run (tests and shutdown).
    void WaitIdle();
    // True on the notification thread itself.
    bool IsCurrent() const { return std::this_thread::get_id() == worker_.get_id(); }

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false; // a piece of work is being run
    bool stop_ = false;
    std::thread worker_;
};

} // namespace eng::sdk
