#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::string Response(const std::string& statusLine, const std::string& body, const std::string& headers = {}) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// A loopback web server answering each path with a canned raw response, one connection at a time.
// A path without an answer keeps the connection open without replying.
class FakeWebServer {
public:
    explicit FakeWebServer(std::map<std::string, std::string> answers) : answers_(std::move(answers)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(listener_, 8), 0);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeWebServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }

private:
    bool WaitReadable(int fd) const {
        for (int i = 0; i < 50 && !stop_; ++i) {
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 100) == 1) return true;
        }
        return false;
    }

    void Serve() {
        while (WaitReadable(listener_)) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ++requests_;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            const auto pathStart = request.find(' ') + 1;
            const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
            const auto answer = answers_.find(path);
            if (answer == answers_.end()) {
                // Silent: hold the connection until the client gives up.
                while (WaitReadable(client) && ::recv(client, buffer, sizeof buffer, 0) > 0) {}
            } else {
                ::send(client, answer->second.data(), answer->second.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    std::map<std::string, std::string> answers_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

TEST(HttpTest, GetsBodyOnlyForSuccessfulBoundedAnswers) {
    const std::string big(eng::kHttpMaxBodyBytes + 1, 'x');
    FakeWebServer server({
        {"/region/", Response("200 OK", "EU")},
        {"/empty", Response("204 No Content", "")},
        {"/missing", Response("404 Not Found", "no such page")},
        {"/big", Response("200 OK", big)},
        // No length announced: the cap must hold while the body streams in.
        {"/big-unannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big},
        {"/moved", Response("302 Found", "", "Location: /region/\r\n")},
        {"/to-file", Response("302 Found", "", "Location: file:///etc/passwd\r\n")},
        {"/to-ftp", Response("302 Found", "", "Location: ftp://127.0.0.1/x\r\n")},
    });
    struct Case {
        const char* path;
        bool ok;
        long status;
        std::string body;
        const char* error;
    };
    const Case cases[] = {
        {"/region/", true, 200, "EU", ""},
        {"/empty", true, 204, "", ""},
        {"/missing", false, 404, "", "status 404"},
        {"/big", false, 200, "", "larger than"},
        {"/big-unannounced", false, 200, "", "larger than"},
        {"/moved", true, 200, "EU", ""},
        {"/to-file", false, 302, "", ""},
        {"/to-ftp", false, 302, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const eng::HttpResponse response = eng::HttpGet(server.Url(c.path), 3s);
        EXPECT_EQ(response.ok, c.ok) << response.error;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error.empty(), c.ok);
        EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
    }
}

TEST(HttpTest, RefusesOtherSchemesWithoutRequest) {
    FakeWebServer server({});
    const std::string urls[] = {
        "file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/x", "not a url", "",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const eng::HttpResponse response = eng::HttpGet(url, 1s);
        EXPECT_FALSE(response.ok);
        EXPECT_EQ(response.status, 0);
        EXPECT_TRUE(response.body.empty());
        EXPECT_FALSE(response.error.empty());
    }
    EXPECT_EQ(server.requests(), 0);
}

TEST(HttpTest, SilentServerFailsAtTimeout) {
    FakeWebServer server({});
    const auto start = std::chrono::steady_clock::now();
    const eng::HttpResponse response = eng::HttpGet(server.Url("/silent"), 300ms);
    EXPECT_FALSE(response.ok);
    EXPECT_FALSE(response.error.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST(HttpTest, EscapesTextAsOnePathSegment) {
    const std::pair<std::string, std::string> cases[] = {
        {"203.0.113.7", "203.0.113.7"},         {"2001:db8::1", "2001%3Adb8%3A%3A1"},
        {"a b/c?d#e%", "a%20b%2Fc%3Fd%23e%25"}, {"..", "%2E%2E"},
        {"\xC3\xA9-_~", "%C3%A9-_~"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(eng::HttpEscapePathSegment(text), escaped) << text;
}

} // namespace
