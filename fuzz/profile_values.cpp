// The profile store's value codecs: every stored text either reads back in its encoding or reads as no
// value, and what reads writes out as a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/profile/ProfileEncoding.h"

namespace enc = game::ProfileEncoding;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = enc::ParseInt(text)) {
        if (enc::ParseInt(std::to_string(*value)) != value) std::abort();
    }
    if (const auto list = enc::ParseIntList(text)) {
        if (enc::ParseIntList(enc::JoinInts(*list)) != list) std::abort();
    }
    if (const auto slots = enc::ParseFixedIntList<8>(text)) {
        if (enc::ParseFixedIntList<8>(enc::JoinInts(*slots)) != slots) std::abort();
    }
    const auto texts = enc::SplitTextList(text);
    if (enc::SplitTextList(enc::JoinTexts(texts)) != texts) std::abort();
    if (const auto flag = enc::ParseBoolText(text)) {
        if (enc::ParseBoolText(enc::BoolText(*flag)) != flag) std::abort();
    }
    return 0;
}
