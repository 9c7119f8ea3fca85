/*
 * Answers HTTP requests on the loopback interface with prepared raw text, so web code can be
 * tested without a network. The constructor opens a listening socket and starts a thread that
 * takes one connection at a time, reads the request header and looks up its path. A known path
 * gets its text and an unknown one gets silence, which lets a test provoke a timeout. The
 * destructor sets a stop flag that the waits check, then joins the thread.
 */
#pragma once
// A loopback web server for tests of the game's web requests, and the raw responses it answers with.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace testsupport {

// Extra headers go directly before the blank line that ends the header, so each one has to bring
// its own "\r\n".
inline std::string Response(const std::string& statusLine, const std::string& body, const std::string& headers = {}) {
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
        // Started last, once the socket, port and answers are ready. The thread only reads the
        // answers, so they need no lock.
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeWebServer() {
        stop_ = true;
        // The join comes before the socket is closed, so the thread never waits on a closed
        // descriptor.
        thread_.join();
        ::close(listener_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }

private:
    // Waits in up to 50 steps of 100 ms, so about five seconds in all, and notices the stop flag
    // within one step. A closed connection also counts as readable, and recv then returns 0.
    bool WaitReadable(int fd) const {
        for (int i = 0; i < 50 && !stop_; ++i) {
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 100) == 1) return true;
        }
        return false;
    }

    void Serve() {
        // Five seconds without a new connection end the loop as well, and later requests then go
        // unanswered.
        while (WaitReadable(listener_)) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ++requests_;
            std::string request;
            char buffer[1024];
            // A header may arrive in pieces, so reading goes on until the blank line, a closed
            // connection or the time limit.
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            // For "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives
            // "/a".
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

} // namespace testsupport
