/*
 * Runs one blocking GET through libcurl and turns the outcome into an HttpResponse. HttpGet reads
 * the scheme from the URL, hands it to Get for the checks and the transfer, and logs a failure by
 * host. During the transfer curl passes each piece of the body to WriteBody, which appends it
 * until the size limit would be passed. The path escaper stands apart and needs no curl.
 */
#include "engine/net/Http.h"

#include "engine/core/Log.h"

#include <curl/curl.h>
#include <memory>

namespace eng {
namespace {

constexpr long kMaxRedirects = 5;

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct BodySink {
    std::string* body;
    std::size_t limit;
    bool overflowed = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    // The body never grows past the limit, so this subtraction cannot wrap. With a limit of 65536
    // and 65000 bytes held, 536 more fit and 537 abort.
    if (bytes > sink->limit - sink->body->size()) {
        sink->overflowed = true;
        return 0; // makes curl abort the transfer
    }
    sink->body->append(data, bytes);
    return bytes;
}

// Reads one part (lower-cased scheme, host) of a URL; empty when the URL has none or is malformed.
std::string UrlPart(const std::string& url, CURLUPart part) {
    std::unique_ptr<CURLU, CurlDeleter> handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    char* value = nullptr;
    if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK || !value) return {};
    std::string text(value);
    // curl allocated this string for the caller, so it is copied first and then released with
    // curl's own function.
    curl_free(value);
    return text;
}

HttpResponse Get(const std::string& url, const std::string& scheme, std::chrono::milliseconds timeout,
                 std::size_t maxBodyBytes) {
    HttpResponse response;
    if (scheme != "http" && scheme != "https") {
        response.error = scheme.empty() ? "malformed URL" : fmt::format("scheme '{}' is not allowed", scheme);
        return response;
    }
    if (timeout.count() <= 0) {
        response.error = "no time allowed"; // curl would read a zero time-out as "wait forever"
        return response;
    }
    // A function-local static runs the process-wide start-up once, even when several threads
    // arrive together. A failure is kept too, so later requests report the same error.
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (globalInit != CURLE_OK) {
        response.error = fmt::format("HTTP library failed to start ({})", curl_easy_strerror(globalInit));
        return response;
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "HTTP library failed to start";
        return response;
    }

    BodySink sink{&response.body, maxBodyBytes};
    char detail[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects stay on the scheme asked for: no downgrade from https, no detour to other protocols.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // callers run this on worker threads
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Stops early when the server announces too large a length; WriteBody covers bodies that come
    // without one.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);

    const CURLcode rc = curl_easy_perform(c);
    // Read before the outcome is judged, so a 404 keeps its status in the failed response.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested first, since an abort by WriteBody reaches rc as a generic write error that would
    // hide the cause.
    if (sink.overflowed || rc == CURLE_FILESIZE_EXCEEDED) {
        response.error = fmt::format("body larger than {} bytes", maxBodyBytes);
    } else if (rc != CURLE_OK) {
        response.error = detail[0] ? std::string(detail) : std::string(curl_easy_strerror(rc));
    } else if (response.status < 200 || response.status > 299) {
        response.error = fmt::format("HTTP status {}", response.status);
    } else {
        response.ok = true;
        return response;
    }
    // Every failed transfer lands here: a partial body or an error page is dropped.
    response.body.clear();
    return response;
}

} // namespace

HttpResponse HttpGet(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBodyBytes) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    HttpResponse response = Get(url, scheme, timeout, maxBodyBytes);
    // Only the host is logged: paths of the services called may carry the player's address.
    if (!response.ok) Log::Warning("HTTP GET to {} failed: {}", UrlPart(url, CURLUPART_HOST), response.error);
    return response;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. "a/b" gives "a%2Fb"
// and ".." gives "%2E%2E", while "a.b" stays as it is.
std::string HttpEscapePathSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // "." and ".." would be read as steps in the path, not as a segment.
    const bool dotSegment = text == "." || text == "..";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        // Without the cast a byte above 127 could be negative, and the shift below would index
        // outside kHex. Byte 0xC3 gives 12 and 3, so "%C3".
        const auto byte = static_cast<unsigned char>(ch);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved && !(dotSegment && byte == '.')) {
            escaped += ch;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

} // namespace eng
