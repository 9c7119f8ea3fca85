#pragma once
// The text encodings of profile values: decimal ints, "|"-joined lists and "True"/"False" texts.
// Each reader returns no value for a text that is not in its encoding, so the caller can fall back to
// the key's default and say so in the log.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::ProfileEncoding {

// The text without white space at either end.
std::string_view Trim(std::string_view text);

// A signed 32-bit decimal int; surrounding white space and a leading sign are allowed.
std::optional<int> ParseInt(std::string_view text);

// Items split at "|", empty items skipped, each a decimal int; the empty text is the empty list.
std::optional<std::vector<int>> ParseIntList(std::string_view text);
// The same split into N slots: item i fills slot i, an empty or missing item leaves 0, items past N
// are not read.
template <size_t N> std::optional<std::array<int, N>> ParseFixedIntList(std::string_view text);
std::string JoinInts(std::span<const int> values);

// Items split at "|", empty items skipped.
std::vector<std::string> SplitTextList(std::string_view text);
std::string JoinTexts(std::span<const std::string> values);

// "True"/"False" in any letter case, surrounding white space ignored.
std::optional<bool> ParseBoolText(std::string_view text);
const char* BoolText(bool value);

// ---- implementation of the template

namespace detail {
// Splits at "|" keeping empty items; false when an item is neither empty nor an int.
bool SplitInts(std::string_view text, std::vector<std::optional<int>>& items);
} // namespace detail

template <size_t N> std::optional<std::array<int, N>> ParseFixedIntList(std::string_view text) {
    std::vector<std::optional<int>> items;
    if (!detail::SplitInts(text, items)) return std::nullopt;
    std::array<int, N> slots{};
    for (size_t i = 0; i < N && i < items.size(); ++i) slots[i] = items[i].value_or(0);
    return slots;
}

} // namespace game::ProfileEncoding
