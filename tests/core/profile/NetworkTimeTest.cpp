// The network-time offset measured against a time server of the test's own on loopback.
#include "ProfileFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

namespace profile_test {
namespace {

// Runs real time queries over UDP against a small server thread and checks the offset that Config
// derives from the reply. Reply builds a packet, OneShotTimeServer sends it to the first client
// that asks, and SetTimeServer points Config at the server's port before GetNetworkTime is called.
// The device clock is the fixture's `now`, which moves only when a test moves it, so results can
// be compared exactly. GetNetworkTime returns the outcome of one query, while GetDateTimeNow
// applies the offset kept from the last successful one.
constexpr int64_t kNtpToUnix = 2208988800;

// A server that answers the first request it gets with `reply`, or stays silent.
class OneShotTimeServer {
public:
    // The socket is bound before the thread starts and before the caller can learn the port, so a
    // request sent at once waits in the socket instead of being lost.
    explicit OneShotTimeServer(std::optional<std::vector<uint8_t>> reply) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The address was bound with port 0, which lets the system pick a free one; getsockname
        // tells which.
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, reply = std::move(reply)] {
            pollfd waiting{fd_, POLLIN, 0};
            // The time limit lets the thread finish when no request comes, so that Join cannot
            // hang.
            if (::poll(&waiting, 1, 3000) != 1) return;
            uint8_t buffer[512];
            sockaddr_in client{};
            socklen_t clientLength = sizeof client;
            const ssize_t n =
                ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&client), &clientLength);
            if (n > 0) firstByte_ = buffer[0];
            if (reply)
                ::sendto(fd_, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&client), clientLength);
        });
    }
    // Joins before closing, because the thread still uses the socket and members of this object,
    // and destroying a joinable std::thread would end the program.
    ~OneShotTimeServer() {
        Join();
        ::close(fd_);
    }
    uint16_t port() const { return port_; }
    // The first byte of the request the server got; -1 when none came.
    int JoinAndReadFirstByte() {
        // Joining first also makes the thread's write to firstByte_ visible here without a lock or
        // an atomic.
        Join();
        return firstByte_;
    }

private:
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

    int fd_ = -1;
    uint16_t port_ = 0;
    int firstByte_ = -1;
    std::thread thread_;
};

// A server reply (stratum 2 unless given) carrying `serverTime` as its transmit time.
std::vector<uint8_t> Reply(DateTime serverTime, uint32_t fraction, size_t size = 48, uint8_t header = 0x24,
                           uint8_t stratum = 2) {
    const int64_t unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(serverTime.time_since_epoch()).count();
    // NTP counts seconds from 1900 and Unix time from 1970; the constant is the distance between
    // them.
    const auto seconds = static_cast<uint32_t>(unixSeconds + kNtpToUnix);
    std::vector<uint8_t> packet(48, 0);
    // The first byte packs the leap indicator (two bits), version (three) and mode (three). The
    // default 0x24 is leap 0, version 4, mode 4 for a server; 0xE4 differs only in leap 3.
    packet[0] = header;
    packet[1] = stratum;
    // The transmit time fills bytes 40 to 47, most significant byte first: whole seconds, then a
    // fraction in units of 2^-32 second, so 0x40000000 is 250 ms.
    for (int i = 0; i < 4; ++i) {
        packet[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        packet[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
    }
    // Cutting to 47 bytes leaves a packet that is valid but for its length.
    packet.resize(size);
    return packet;
}

using NetworkTimeTest = ProfileFixture;

TEST_F(NetworkTimeTest, OffsetIsServerMinusDeviceOrZeroOnAnyFailure) {
    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> reply;
        std::optional<std::chrono::milliseconds> offset; // none: the query fails
    };
    const std::vector<uint8_t> zero(48, 0);
    std::vector<uint8_t> zeroTransmit = zero;
    // Header and stratum are made valid so that the zero transmit time is the only ground for
    // refusal.
    zeroTransmit[0] = 0x24;
    zeroTransmit[1] = 2;
    const Case cases[] = {
        {"same time", Reply(now, 0), 0ms},
        {"two hours ahead", Reply(now + 2h, 0), std::chrono::milliseconds(2h)},
        {"fraction of 2^31", Reply(now, 0x80000000u), 500ms},
        {"an hour behind, quarter second", Reply(now - 1h, 0x40000000u), -1h + 250ms},
        {"no reply", std::nullopt, std::nullopt},
        {"short reply", Reply(now + 2h, 0, 47), std::nullopt},
        {"zero transmit time", zeroTransmit, std::nullopt},
        {"reply in client mode", Reply(now + 2h, 0, 48, 0x1B), std::nullopt},
        {"unsynchronised server (leap indicator 3)", Reply(now + 2h, 0, 48, 0xE4), std::nullopt},
        {"refusal (stratum 0)", Reply(now + 2h, 0, 48, 0x24, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        // Forgets the offset of the previous case; a failed query would otherwise keep it and
        // GetDateTimeNow would not fall back to the device time.
        Config::ResetStatics();
        logs.clear();
        OneShotTimeServer server(c.reply);
        Config::SetTimeServer({"127.0.0.1", server.port(), false});
        const DateTime returned = Config::GetNetworkTime();
        const auto expected = c.offset.value_or(0ms);
        EXPECT_EQ(returned, now + expected) << c.what;
        EXPECT_EQ(Config::GetDateTimeNow(), now + expected) << c.what;
        // Success and failure each have their own log line, and this check and the next demand
        // exactly one of the two.
        EXPECT_EQ(Logged("Unable to get server time, using device time"), !c.offset) << c.what;
        EXPECT_EQ(Logged("Server time is " + game::DateTimeText::Format(now + expected)), c.offset.has_value())
            << c.what;
        // 0x1B is leap 0, version 3, mode 3, a client request. The check holds for the failing
        // cases too, which proves that they reached the server.
        EXPECT_EQ(server.JoinAndReadFirstByte(), 0x1B) << c.what;
    }
}

TEST_F(NetworkTimeTest, OffsetStaysForTheRunAndAFailedQueryKeepsIt) {
    {
        OneShotTimeServer server(Reply(now + 2h, 0));
        Config::SetTimeServer({"127.0.0.1", server.port(), false});
        Config::GetNetworkTime();
    }
    now += 30min; // the device clock moves on; "now" moves with it
    EXPECT_EQ(Config::GetDateTimeNow(), now + 2h);
    {
        // Ten bytes are too few for a reply, so the query fails without waiting for a timeout.
        OneShotTimeServer silent(std::vector<uint8_t>(10, 0));
        Config::SetTimeServer({"127.0.0.1", silent.port(), false});
        // A failed query returns the plain device time, yet the two hours measured earlier still
        // apply to GetDateTimeNow below.
        EXPECT_EQ(Config::GetNetworkTime(), now);
    }
    EXPECT_EQ(Config::GetDateTimeNow(), now + 2h);
}

TEST_F(NetworkTimeTest, OfflineAndUnresolvedHostsFallBackQuickly) {
    Config::SetTimeServer({"127.0.0.1", 9, true});
    EXPECT_EQ(Config::GetNetworkTime(), now);
    EXPECT_TRUE(Logged("Unable to get server time, using device time"));

    // Clears the line logged by the offline query, which would satisfy the next check by itself.
    logs.clear();
    // Real elapsed time is needed here, since the fixture's `now` stands still during the query.
    const auto started = std::chrono::steady_clock::now();
    // The .invalid domain is reserved and does not resolve, so this exercises a failed name
    // lookup.
    Config::SetTimeServer({"no-such-host.invalid", 123, false});
    EXPECT_EQ(Config::GetNetworkTime(), now);
    EXPECT_TRUE(Logged("Unable to get server time, using device time"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << "the query never blocks much past a second";
    EXPECT_EQ(Config::GetDateTimeNow(), now);
}

} // namespace
} // namespace profile_test
