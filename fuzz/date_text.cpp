// The profile's date texts: any stored text reads as no value or as a time whose text reads back the same.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/profile/DateTimeText.h"

namespace text = game::DateTimeText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto wholeSeconds = [](game::DateTime t) { return std::chrono::floor<std::chrono::seconds>(t); };
    if (const auto time = text::Parse(input)) {
        if (text::Parse(text::Format(*time)) != wholeSeconds(*time)) std::abort();
        text::LocalDate(*time);
    }
    if (const auto time = text::ParseIso8601(input)) {
        if (text::ParseIso8601(text::FormatIso8601(*time)) != wholeSeconds(*time)) std::abort();
    }
    return 0;
}
