#pragma once
// The one codec for every date and time the profile keeps as text. The profile's clocks are written in
// the general pattern "MM/dd/yyyy HH:mm:ss" of local time, to whole seconds; the map of offers on show
// keeps ISO 8601 texts with the local offset. A text that does not parse, or names a time outside the
// years the clock can hold, reads as no value.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// An instant; "local" only matters when it is written, read or split into calendar days.
using DateTime = std::chrono::system_clock::time_point;

namespace DateTimeText {

// "MM/dd/yyyy HH:mm:ss" in local time; the fraction of a second is dropped.
std::string Format(DateTime time);
// Reads Format's text back (surrounding white space ignored); none for any other text.
std::optional<DateTime> Parse(std::string_view text);

// "yyyy-MM-ddTHH:mm:ss+hh:mm": local time with its offset from UTC, whole seconds.
std::string FormatIso8601(DateTime time);
// Reads an ISO 8601 date and time with an optional fraction and an optional "Z" or ±hh:mm offset
// (local time when there is none); none for any other text.
std::optional<DateTime> ParseIso8601(std::string_view text);

// The local calendar day of an instant; day rules compare these.
std::chrono::year_month_day LocalDate(DateTime time);

} // namespace DateTimeText
} // namespace game
