#pragma once
// A small blocking HTTP(S) GET client for short text answers from web services.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

struct HttpResponse {
    // True when the transfer finished with a 2xx status.
    bool ok = false;
    // The last HTTP status received, 0 when none.
    long status = 0;
    std::string body;
    // Why the request failed; empty when ok.
    std::string error;
};

inline constexpr std::size_t kHttpMaxBodyBytes = 64 * 1024;

// Fetches an http:// or https:// URL (any other scheme is refused, also as a redirect target) within
// `timeout` in total. A body larger than `maxBodyBytes` fails the request. Blocks: call it from a worker
// thread. Never throws.
HttpResponse HttpGet(const std::string& url, std::chrono::milliseconds timeout,
                     std::size_t maxBodyBytes = kHttpMaxBodyBytes);

// Percent-escapes text to stand as one path segment of a URL (everything but A-Z a-z 0-9 - . _ ~).
std::string HttpEscapePathSegment(std::string_view text);

} // namespace eng
