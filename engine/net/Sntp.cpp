/*
 * Asks a time server for its clock with a single UDP packet and converts the answer to system
 * time. QuerySntp turns the time-out into one deadline on the steady clock, and Query spends it on
 * the name look-up and then on the wait for a reply. The first datagram received goes to
 * ParseReply, which rejects unusable packets or stores the time; ParseSntpReply offers the same
 * check for bytes already in hand. A look-up thread may outlive the query, so the two share its
 * result through a counted pointer.
 */
#include "engine/net/Sntp.h"

#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// The bits are 00 011 011: 3 << 3 plus 3 is 27, or 0x1B.
constexpr uint8_t kClientRequestHeader = 0x1B; // leap indicator 0, version 3, mode 3 (client)
constexpr uint8_t kModeServer = 4;
constexpr int kLeapAlarm = 3;          // leap indicator 3: the server's clock is not synchronised
constexpr int kStratumKissOfDeath = 0; // stratum 0: a refusal ("kiss-o'-death"), not a time
// The transmit time fills bytes 40 to 47: four of seconds, then four of fraction, both big-endian.
constexpr std::size_t kTransmitOffset = 40;
constexpr uint64_t kEraSeconds = uint64_t{1} << 32;
constexpr uint32_t kEraPivot = uint32_t{1} << 31;
constexpr int64_t kNtpToUnixSeconds = 2208988800; // 1900-01-01 to 1970-01-01

// Closes the socket on every way out of the query.
struct SocketGuard {
    int fd = -1;
    ~SocketGuard() {
        if (fd >= 0) ::close(fd);
    }
};

uint32_t ReadBigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Seconds from the pivot up count from 1900, smaller ones from 2036. So 2208988800 gives the Unix
// epoch, and 0 gives 4294967296 - 2208988800 = 2085978496 Unix seconds.
std::chrono::system_clock::time_point NtpToTimePoint(uint32_t seconds, uint32_t fraction) {
    // Seconds wrap in February 2036; a small value means the next era, not 1900.
    uint64_t ntpSeconds = seconds;
    if (seconds < kEraPivot) ntpSeconds += kEraSeconds;
    const auto unixSeconds = static_cast<int64_t>(ntpSeconds) - kNtpToUnixSeconds;
    // The fraction counts units of 2^-32 seconds; widening first keeps the product from
    // overflowing. 0x80000000 gives 500, and the result stays within 0 to 999.
    const auto millis = static_cast<int64_t>((uint64_t{fraction} * 1000) >> 32);
    const auto sinceEpoch = std::chrono::seconds(unixSeconds) + std::chrono::milliseconds(millis);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

// Sets either serverTime or error and leaves ok to the callers. The size check must come first, as
// the reads below reach byte 47.
bool ParseReply(const uint8_t* reply, std::size_t size, SntpResult& result) {
    if (size < kSntpPacketSize) {
        result.error = fmt::format("reply too short ({} bytes)", size);
        return false;
    }
    // The first byte packs leap (2 bits), version (3) and mode (3): 0x24 is leap 0, version 4,
    // mode 4.
    const int mode = reply[0] & 0x07;
    if (mode != kModeServer) {
        result.error = fmt::format("reply is not from a server (mode {})", mode);
        return false;
    }
    const int leap = reply[0] >> 6;
    if (leap == kLeapAlarm) {
        result.error = "server clock is not synchronised (leap indicator 3)";
        return false;
    }
    const int stratum = reply[1];
    if (stratum == kStratumKissOfDeath) {
        result.error = "server refused the query (stratum 0)";
        return false;
    }
    const uint32_t seconds = ReadBigEndian32(reply + kTransmitOffset);
    const uint32_t fraction = ReadBigEndian32(reply + kTransmitOffset + 4);
    // Unchecked, all zeros would pass as the start of the 2036 era.
    if (seconds == 0 && fraction == 0) {
        result.error = "reply has no transmit time";
        return false;
    }
    result.serverTime = NtpToTimePoint(seconds, fraction);
    return true;
}

struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool ok = false;
    sockaddr_in address{};
    std::string error;
};

// The system resolver cannot be given a time-out, so a name is looked up on a worker that the query
// stops waiting for at the deadline; the worker owns its share of the result and finishes on its own.
bool ResolveIpv4(const std::string& host, Clock::time_point deadline, sockaddr_in& address, std::string& error) {
    address = {};
    address.sin_family = AF_INET;
    // A numeric address is settled here, without a thread.
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1) return true;
    if (host.empty()) {
        error = "no host name";
        return false;
    }

    auto lookup = std::make_shared<Lookup>();
    try {
        std::thread([lookup, host] {
            addrinfo hints{};
            hints.ai_family = AF_INET;
            hints.ai_socktype = SOCK_DGRAM;
            addrinfo* answer = nullptr;
            const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &answer);
            // Locked only after the slow call: wait_until must take the mutex again before it
            // returns, so holding it across getaddrinfo would defeat the deadline.
            std::lock_guard lock(lookup->mutex);
            if (rc == 0 && answer && answer->ai_addrlen >= sizeof(sockaddr_in)) {
                std::memcpy(&lookup->address, answer->ai_addr, sizeof(sockaddr_in));
                lookup->ok = true;
            } else {
                lookup->error = fmt::format("name not resolved ({})", rc == 0 ? "no address" : ::gai_strerror(rc));
            }
            if (answer) ::freeaddrinfo(answer);
            lookup->finished = true;
            lookup->done.notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        error = fmt::format("cannot start name look-up ({})", e.what());
        return false;
    }

    std::unique_lock lock(lookup->mutex);
    // The predicate covers a worker that finished before the wait began as well as spurious
    // wake-ups.
    if (!lookup->done.wait_until(lock, deadline, [&] { return lookup->finished; })) {
        error = "name look-up timed out";
        return false;
    }
    if (!lookup->ok) {
        error = lookup->error;
        return false;
    }
    address.sin_addr = lookup->address.sin_addr;
    return true;
}

// Call it straight after the failing step, before another call can change errno.
std::string ErrnoText(const char* step) { return fmt::format("{} failed ({})", step, std::strerror(errno)); }

SntpResult Query(const std::string& host, uint16_t port, Clock::time_point deadline) {
    SntpResult result;

    sockaddr_in server{};
    if (!ResolveIpv4(host, deadline, server, result.error)) return result;
    server.sin_port = htons(port);

    SocketGuard socket{::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    if (socket.fd < 0) {
        result.error = ErrnoText("socket");
        return result;
    }
    // A connected datagram socket only receives from the peer it was connected to, so a reply
    // forged from any other address or port never reaches us.
    if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        result.error = ErrnoText("connect");
        return result;
    }

    uint8_t request[kSntpPacketSize] = {};
    request[0] = kClientRequestHeader;
    if (::send(socket.fd, request, sizeof request, 0) != static_cast<ssize_t>(sizeof request)) {
        result.error = ErrnoText("send");
        return result;
    }

    // Room beyond the header so a longer reply (extension fields, authenticator) still reads whole.
    uint8_t reply[512];
    for (;;) {
        // Worked out afresh on each pass, so interrupted waits do not extend the total. Rounding
        // up lets a last 0.4 ms count as 1 instead of ending the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            result.error = "no reply in time";
            return result;
        }
        pollfd waiting{socket.fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0) {
            if (errno == EINTR) continue;
            result.error = ErrnoText("poll");
            return result;
        }
        if (ready == 0) continue; // the deadline check above ends the wait
        // Even after poll reports data the datagram can be dropped, for example on a bad checksum;
        // a blocking read could then hang past the deadline.
        const ssize_t received = ::recv(socket.fd, reply, sizeof reply, MSG_DONTWAIT);
        if (received < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            result.error = ErrnoText("receive");
            return result;
        }
        // The first datagram settles the query: an unusable one fails it rather than waiting for
        // another.
        result.ok = ParseReply(reply, static_cast<std::size_t>(received), result);
        return result;
    }
}

} // namespace

SntpResult QuerySntp(const std::string& host, uint16_t port, std::chrono::milliseconds timeout) {
    SntpResult result = Query(host, port, Clock::now() + timeout);
    if (!result.ok) Log::Warning("Time query to {}:{} failed: {}", host, port, result.error);
    return result;
}

SntpResult ParseSntpReply(const uint8_t* reply, std::size_t size) {
    SntpResult result;
    result.ok = ParseReply(reply, size, result);
    return result;
}

} // namespace eng
