#pragma once
// The answers of the region look-up's two services, read with care: the public address must be an IPv4
// or IPv6 address before it goes into the next request, and the region a short line of plain text.
#include <optional>
#include <string>

#include "engine/net/Http.h"

namespace game::RegionLookup {

// Answers are small: anything longer fails the request.
inline constexpr std::size_t kMaxAnswerBytes = 256;

// The address the IP-echo service answered, trimmed; none when the request failed or the text is not
// an address.
std::optional<std::string> PublicAddress(const eng::HttpResponse& answer);
// The geolocation service's address for one public address: the base, the address as one path segment,
// then "/region/".
std::string RegionUrl(const std::string& base, const std::string& address);
// The region the geolocation service answered, trimmed; none when the request failed or the text is
// empty, too long or not printable.
std::optional<std::string> Region(const eng::HttpResponse& answer);

} // namespace game::RegionLookup
