// The region look-up's two answers: an address that is accepted is an address and nothing more (it goes
// into the next request's path), and an accepted region is one short printable line.
#include <cstddef>
#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <string>

#include "services/ads/RegionLookup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::HttpResponse answer;
    answer.ok = true;
    answer.status = 200;
    answer.body.assign(reinterpret_cast<const char*>(data), size);
    if (const auto address = game::RegionLookup::PublicAddress(answer)) {
        for (unsigned char c : *address)
            if (!std::isxdigit(c) && c != '.' && c != ':') std::abort();
        const std::string url = game::RegionLookup::RegionUrl("https://region.example/", *address);
        if (url.rfind("https://region.example/", 0) != 0) std::abort();
    }
    if (const auto region = game::RegionLookup::Region(answer)) {
        if (region->empty() || region->size() > game::RegionLookup::kMaxAnswerBytes) std::abort();
        for (unsigned char c : *region)
            if (c < 0x20 || c >= 0x7f) std::abort();
    }
    return 0;
}
