/*
 * Turns the raw answers of two web services into checked strings and builds the second request's
 * URL from the first answer. A failed request or an unfit text gives an empty optional.
 */
#include "services/ads/RegionLookup.h"

#include <arpa/inet.h>

#include <algorithm>

namespace game::RegionLookup {

namespace {
std::string Trimmed(const std::string& text) {
    const auto space = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    auto begin = std::find_if_not(text.begin(), text.end(), space);
    // The backward search stops at begin, so a text of blanks alone gives an empty string.
    auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), space).base();
    return std::string(begin, end);
}
} // namespace

std::optional<std::string> PublicAddress(const eng::HttpResponse& answer) {
    if (!answer.ok) return std::nullopt;
    const std::string address = Trimmed(answer.body);
    // The address parser stops at a NUL byte: what follows one would ride along unchecked.
    if (address.find('\0') != std::string::npos) return std::nullopt;
    unsigned char bytes[16];
    // Only the return code matters; the 16 bytes are room for the larger IPv6 form.
    if (inet_pton(AF_INET, address.c_str(), bytes) == 1 || inet_pton(AF_INET6, address.c_str(), bytes) == 1)
        return address;
    return std::nullopt;
}

std::string RegionUrl(const std::string& base, const std::string& address) {
    std::string url = base;
    if (!url.empty() && url.back() != '/') url += '/';
    return url + eng::HttpEscapePathSegment(address) + "/region/";
}

std::optional<std::string> Region(const eng::HttpResponse& answer) {
    if (!answer.ok) return std::nullopt;
    const std::string region = Trimmed(answer.body);
    if (region.empty() || region.size() > 64) return std::nullopt;
    // Taking unsigned char makes bytes from 0x80 up fail the upper bound.
    if (!std::all_of(region.begin(), region.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; }))
        return std::nullopt;
    return region;
}

} // namespace game::RegionLookup
