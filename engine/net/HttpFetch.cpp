/*
 * Runs one HttpGet on a worker thread and joins it on destruction.
 */
#include "engine/net/HttpFetch.h"

namespace eng {

HttpFetch::HttpFetch(std::string url, std::chrono::milliseconds timeout, std::size_t maxBodyBytes)
    : worker_([this, url = std::move(url), timeout, maxBodyBytes] {
          response_ = HttpGet(url, timeout, maxBodyBytes);
          // Release after the write makes response_ visible to whoever reads true.
          done_.store(true, std::memory_order_release);
      }) {}

HttpFetch::~HttpFetch() {
    if (worker_.joinable()) worker_.join();
}

} // namespace eng
