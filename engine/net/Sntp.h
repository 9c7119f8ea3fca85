#pragma once
// A one-shot SNTP client: asks a time server for its clock over UDP (IPv4).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

struct SntpResult {
    bool ok = false;
    // The server's transmit time; meaningful only when ok.
    std::chrono::system_clock::time_point serverTime{};
    // Why the query failed; empty when ok.
    std::string error;
};

inline constexpr std::size_t kSntpPacketSize = 48;
inline constexpr uint16_t kSntpDefaultPort = 123;

// Sends one client request to host:port and waits for the reply. Blocks for at most `timeout` in total,
// the name look-up included; a name that does not resolve in that time fails. Never throws.
SntpResult QuerySntp(const std::string& host, uint16_t port = kSntpDefaultPort,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));

// Reads a server's reply packet: ok with the transmit time, or the reason it carries no usable time.
SntpResult ParseSntpReply(const uint8_t* reply, std::size_t size);

} // namespace eng
