#pragma once
// One HTTP(S) GET run on its own worker thread, so the frame loop never waits on the network: start it,
// poll `done()` once a frame, then read the response. Destroying it before the answer waits for the
// worker, which the request's own time-out bounds.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

#include "engine/net/Http.h"

namespace eng {

class HttpFetch {
public:
    HttpFetch(std::string url, std::chrono::milliseconds timeout, std::size_t maxBodyBytes = kHttpMaxBodyBytes);
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    // The answer; meaningful once done().
    const HttpResponse& response() const { return response_; }

private:
    HttpResponse response_;
    std::atomic<bool> done_{false};
    std::thread worker_;
};

} // namespace eng
