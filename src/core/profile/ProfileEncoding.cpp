/*
 * Turns profile values into text and back. The int readers share one splitter that keeps empty
 * items, and each then decides what an empty item means. Numbers must fill their whole item, so
 * one bad item makes the entire list unreadable rather than shorter.
 */
#include "core/profile/ProfileEncoding.h"

#include <cctype>
#include <charconv>

namespace game::ProfileEncoding {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // The result is a view into the caller's text and must not outlive it.
    return text;
}

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus sign but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses numbers outside the int range, and trailing characters: "12abc" is not read as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace detail {
bool SplitInts(std::string_view text, std::vector<std::optional<int>>& items) {
    items.clear();
    // Without this the empty text would give one empty item instead of none.
    if (text.empty()) return true;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        const std::string_view item =
            text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (item.empty()) {
            items.emplace_back();
        } else {
            const std::optional<int> value = ParseInt(item);
            // Leaves `items` partly filled, so callers must not use it after false.
            if (!value) return false;
            items.emplace_back(value);
        }
        if (bar == std::string_view::npos) return true;
        start = bar + 1;
    }
}
} // namespace detail

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<std::optional<int>> items;
    if (!detail::SplitInts(text, items)) return std::nullopt;
    std::vector<int> values;
    values.reserve(items.size());
    // Dropping empty items closes the gaps: "1||3" gives 1 and 3, while ParseFixedIntList keeps 3
    // in slot 2.
    for (const auto& item : items)
        if (item) values.push_back(*item);
    return values;
}

std::string JoinInts(std::span<const int> values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += '|';
        text += std::to_string(values[i]);
    }
    return text;
}

std::vector<std::string> SplitTextList(std::string_view text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t bar = text.find('|', start);
        const size_t end = bar == std::string_view::npos ? text.size() : bar;
        // Skips empty items, including the one after a trailing "|".
        if (end > start) items.emplace_back(text.substr(start, end - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return items;
}

// Nothing is escaped: a value holding "|" would read back as several, and an empty one would
// vanish.
std::string JoinTexts(std::span<const std::string> values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += '|';
        text += values[i];
    }
    return text;
}

std::optional<bool> ParseBoolText(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

// Returns string literals, so the pointer stays valid and needs no freeing.
const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace game::ProfileEncoding
