/*
 * Checks the SNTP query against a small UDP server that runs on its own thread on loopback. Each
 * test builds a reply packet, starts a FakeTimeServer that answers one request with it, calls
 * QuerySntp on the server's port and compares the time or the error that comes back. Expected
 * times are whole seconds taken from the system clock and turned into NTP seconds, so results can
 * be compared exactly. The last tests cover forged, missing and impossible answers.
 */
#include "engine/net/Sntp.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

// Added to Unix seconds to get NTP seconds. It does not fit a signed 32-bit integer, hence the
// 64-bit type.
constexpr int64_t kNtpToUnix = 2208988800;

// Builds a 48-byte reply that is zero except for the header byte, the stratum and the transmit
// time, whose seconds sit at bytes 40 to 43 and fraction at 44 to 47.
std::vector<uint8_t> MakeReply(uint32_t seconds, uint32_t fraction, uint8_t header = 0x24 /* v4, server */,
                               uint8_t stratum = 2) {
    std::vector<uint8_t> packet(48, 0);
    packet[0] = header;
    packet[1] = stratum;
    // Writes the most significant byte first, as network order requires: seconds = 1000 (0x3E8)
    // becomes 00 00 03 E8.
    for (int i = 0; i < 4; ++i) {
        packet[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        packet[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
    }
    return packet;
}

// Binds to port 0, so the system picks a free port, and hands that port back through `port`. The
// caller owns the returned descriptor and has to close it.
int BindLoopbackUdp(uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Passed in as the buffer size and overwritten by getsockname with the size of the address.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// A one-request time server on loopback: answers the first request with `reply` (or stays silent),
// optionally sending `forged` first from another port, and records what it was sent.
class FakeTimeServer {
public:
    FakeTimeServer(std::optional<std::vector<uint8_t>> reply, std::optional<std::vector<uint8_t>> forged = {})
        : fd_(BindLoopbackUdp(port_)) {
        // The socket is already bound when the thread starts, so a query sent right after
        // construction waits in its queue.
        thread_ = std::thread([this, reply = std::move(reply), forged = std::move(forged)] {
            pollfd waiting{fd_, POLLIN, 0};
            // The limit lets the thread finish, and so the destructor's join return, even when no
            // request ever arrives.
            if (::poll(&waiting, 1, 3000) != 1) return;
            uint8_t buffer[512];
            sockaddr_in client{};
            socklen_t length = sizeof client;
            const ssize_t n = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&client), &length);
            if (n > 0) request_.assign(buffer, buffer + n);
            if (forged) {
                uint16_t otherPort = 0;
                const int other = BindLoopbackUdp(otherPort);
                ::sendto(other, forged->data(), forged->size(), 0, reinterpret_cast<sockaddr*>(&client), length);
                ::close(other);
            }
            if (reply) ::sendto(fd_, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&client), length);
        });
    }
    ~FakeTimeServer() {
        // The join has to come before the close, because the thread still uses the socket and
        // writes to request_.
        thread_.join();
        ::close(fd_);
    }
    uint16_t port() const { return port_; }
    // Valid once the query returned (the server answered by then).
    const std::vector<uint8_t>& request() const { return request_; }

private:
    // Has to be declared before fd_: members are initialised in this order, and setting up fd_
    // writes the port here, which a later `= 0` would wipe out.
    uint16_t port_ = 0;
    int fd_;
    std::vector<uint8_t> request_;
    std::thread thread_;
};

// Returns the current time cut to whole seconds and sets ntpSeconds to the same instant in NTP
// form. Without the cut, a reply with fraction 0 could not equal the expected time.
system_clock::time_point WholeSecondsNow(uint32_t& ntpSeconds) {
    const auto now = std::chrono::floor<std::chrono::seconds>(system_clock::now());
    ntpSeconds = static_cast<uint32_t>(now.time_since_epoch().count() + kNtpToUnix);
    return now;
}

TEST(SntpTest, ReadsTransmitTimeOfServerReply) {
    uint32_t now = 0;
    const auto nowTime = WholeSecondsNow(now);
    // 2^32 s after 1900 the seconds wrap (2036-02-07 06:28:16 UTC).
    const system_clock::time_point era1{std::chrono::seconds(int64_t{1} << 32) - std::chrono::seconds(kNtpToUnix)};
    struct Case {
        const char* name;
        std::vector<uint8_t> reply;
        system_clock::time_point expected;
    };
    // The fraction counts in units of 1/2^32 s: 1 << 31 is half a second, and 0xFFFFFFFF is just
    // under one second and is cut to 999 ms. Small second counts are read as lying after the wrap,
    // so 1000 means era1 + 1000 s, while 0xFFFFFFFF is the last second before it.
    const Case cases[] = {
        {"now", MakeReply(now, 0), nowTime},
        {"two hours ahead", MakeReply(now + 7200, 0), nowTime + 2h},
        {"half-second fraction", MakeReply(now, 1u << 31), nowTime + 500ms},
        {"fraction truncates", MakeReply(now, 0xFFFFFFFF), nowTime + 999ms},
        {"version 3 server", MakeReply(now, 0, 0x1C), nowTime},
        {"leap second announced (leap indicator 1)", MakeReply(now, 0, 0x64), nowTime},
        {"longer reply",
         [&] {
             auto r = MakeReply(now, 0);
             r.resize(68, 0xAA);
             return r;
         }(),
         nowTime},
        {"next era", MakeReply(1000, 0), era1 + 1000s},
        {"last second of era 0", MakeReply(0xFFFFFFFF, 0), era1 - 1s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case, since one server answers a single request.
        FakeTimeServer server(c.reply);
        const eng::SntpResult result = eng::QuerySntp("127.0.0.1", server.port());
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.error.empty());
        EXPECT_EQ(result.serverTime, c.expected);

        // The request must be 48 bytes with only the first one set; 0x1B is version 3 in client
        // mode.
        std::vector<uint8_t> expectedRequest(48, 0);
        expectedRequest[0] = 0x1B;
        EXPECT_EQ(server.request(), expectedRequest);
    }
}

TEST(SntpTest, RejectsRepliesThatCarryNoServerTime) {
    uint32_t now = 0;
    WholeSecondsNow(now);
    struct Case {
        const char* name;
        std::vector<uint8_t> reply;
        const char* error;
    };
    // Each row spoils one property of a reply that would otherwise be accepted; 47 bytes, for
    // instance, is one short of the full packet.
    const Case cases[] = {
        {"short reply",
         [&] {
             auto r = MakeReply(now, 0);
             r.resize(47);
             return r;
         }(),
         "too short"},
        {"empty reply", {}, "too short"},
        {"zero transmit time", MakeReply(0, 0), "no transmit time"},
        {"client mode echoed", MakeReply(now, 0, 0x1B), "not from a server"},
        {"broadcast mode", MakeReply(now, 0, 0x25), "not from a server"},
        {"leap indicator 3", MakeReply(now, 0, 0xE4), "not synchronised"},
        {"stratum 0", MakeReply(now, 0, 0x24, 0), "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTimeServer server(c.reply);
        const eng::SntpResult result = eng::QuerySntp("127.0.0.1", server.port());
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(SntpTest, IgnoresReplyFromAnotherAddress) {
    uint32_t now = 0;
    const auto nowTime = WholeSecondsNow(now);
    // The forged reply comes first and is five hours ahead, so accepting it would show clearly in
    // the result. It comes from the same IP address but another port, so the port has to be
    // compared as well.
    FakeTimeServer server(MakeReply(now, 0), MakeReply(now + 5 * 3600, 0));
    const eng::SntpResult result = eng::QuerySntp("127.0.0.1", server.port());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.serverTime, nowTime);
}

TEST(SntpTest, ResolvesHostNames) {
    uint32_t now = 0;
    const auto nowTime = WholeSecondsNow(now);
    FakeTimeServer server(MakeReply(now, 0));
    const eng::SntpResult result = eng::QuerySntp("localhost", server.port());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.serverTime, nowTime);
}

TEST(SntpTest, SilentServerTimesOutAfterAboutASecond) {
    FakeTimeServer server(std::nullopt);
    const auto start = std::chrono::steady_clock::now();
    const eng::SntpResult result = eng::QuerySntp("127.0.0.1", server.port());
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("no reply"), std::string::npos) << result.error;
    // The lower bound shows that the query really waited for an answer; the upper one leaves room
    // for a slow machine.
    EXPECT_GE(waited, 900ms);
    EXPECT_LT(waited, 3s);
}

TEST(SntpTest, FailsWithoutWaitingWhenNoServerCanAnswer) {
    uint16_t closedPort = 0;
    ::close(BindLoopbackUdp(closedPort));
    // The .invalid domain is reserved and never resolves in public DNS.
    const std::pair<std::string, uint16_t> targets[] = {
        {"no.such.host.invalid", 123},
        {"", 123},
        {"127.0.0.1", closedPort},
    };
    for (const auto& [host, port] : targets) {
        SCOPED_TRACE(host);
        const auto start = std::chrono::steady_clock::now();
        const eng::SntpResult result = eng::QuerySntp(host, port);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    }
}

} // namespace
