/*
 * Converts between clock instants and two text forms, one plain local and one ISO 8601 with an
 * offset. Writing splits the instant into local calendar fields and prints them. Reading trims the
 * text, checks its separators, reads the digits, validates the fields and then converts them as
 * local or UTC time, with a final check that the clock can hold the result. A failure at any of
 * these steps gives no value. The plain form carries no zone, so it reads back as the same instant
 * only under the same zone rules.
 */
#include "core/profile/DateTimeText.h"

#include <fmt/format.h>

#include "core/profile/ProfileEncoding.h"

#include <cctype>
#include <ctime>

namespace game::DateTimeText {

namespace {

using namespace std::chrono;

// Reads exactly `count` decimal digits at `pos`.
bool Digits(std::string_view text, size_t pos, size_t count, int& out) {
    // On failure `out` may hold a partial number, so callers must drop it.
    if (pos + count > text.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        // The cast matters because isdigit is undefined for negative char values. Signs and spaces
        // fail here, so no field can be negative.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

bool Valid(const Fields& f) {
    const year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month)}, day{static_cast<unsigned>(f.day)}};
    // Needed because mktime would quietly turn 02/30 into a day in March. The calendar check knows
    // leap years: 02/29/2024 passes, 02/29/2023 does not.
    return f.year >= 1 && date.ok() && f.hour <= 23 && f.minute <= 59 && f.second <= 59;
}

std::tm LocalFields(DateTime time) {
    // floor, not a cast, so that instants before 1970 go to the earlier second: -0.5 s becomes -1,
    // not 0.
    const std::time_t seconds = static_cast<std::time_t>(floor<std::chrono::seconds>(time).time_since_epoch().count());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// An instant from seconds since 1970, or none outside the years the clock can hold (about 1678 to 2262
// with nanosecond ticks). A margin is kept so that adding days or months to a read date cannot overflow.
std::optional<DateTime> FromEpochSeconds(long long count) {
    constexpr long long kMargin = 400LL * 24 * 3600;
    constexpr long long kMax = duration_cast<std::chrono::seconds>(system_clock::duration::max()).count() - kMargin;
    constexpr long long kMin = duration_cast<std::chrono::seconds>(system_clock::duration::min()).count() + kMargin;
    // Checked while still in seconds, since the conversion to clock ticks below could overflow.
    if (count < kMin || count > kMax) return std::nullopt;
    return DateTime(duration_cast<system_clock::duration>(std::chrono::seconds(count)));
}

std::optional<DateTime> FromLocal(const Fields& f) {
    std::tm local{};
    // tm counts years from 1900 and months from 0, so March 2024 is year 124, month 2.
    local.tm_year = f.year - 1900;
    local.tm_mon = f.month - 1;
    local.tm_mday = f.day;
    local.tm_hour = f.hour;
    local.tm_min = f.minute;
    local.tm_sec = f.second;
    local.tm_isdst = -1; // let the zone rules decide summer time
    const std::time_t seconds = std::mktime(&local);
    // mktime returns -1 on failure, but also for the last second before 1970 UTC, which falls in
    // local 1969 or 1970 depending on the zone.
    if (seconds == static_cast<std::time_t>(-1) && !(f.year == 1969 || f.year == 1970)) return std::nullopt;
    return FromEpochSeconds(static_cast<long long>(seconds));
}

std::optional<DateTime> FromUtc(const Fields& f, int offsetSeconds) {
    const sys_days date{year{f.year} / month{static_cast<unsigned>(f.month)} / day{static_cast<unsigned>(f.day)}};
    // The offset is how far local time is ahead of UTC, so it is subtracted: 10:00 at +02:00 is
    // 08:00 UTC.
    const auto utc = date + hours(f.hour) + minutes(f.minute) + seconds(f.second) - seconds(offsetSeconds);
    return FromEpochSeconds(static_cast<long long>(utc.time_since_epoch().count()));
}

} // namespace

std::string Format(DateTime time) {
    const std::tm t = LocalFields(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900, t.tm_hour,
                       t.tm_min, t.tm_sec);
}

std::optional<DateTime> Parse(std::string_view text) {
    text = ProfileEncoding::Trim(text);
    // MM/dd/yyyy HH:mm:ss
    Fields f;
    // The length is tested first, which keeps the fixed positions after it inside the text.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (!Digits(text, 0, 2, f.month) || !Digits(text, 3, 2, f.day) || !Digits(text, 6, 4, f.year) ||
        !Digits(text, 11, 2, f.hour) || !Digits(text, 14, 2, f.minute) || !Digits(text, 17, 2, f.second))
        return std::nullopt;
    if (!Valid(f)) return std::nullopt;
    return FromLocal(f);
}

std::string FormatIso8601(DateTime time) {
    const std::tm t = LocalFields(time);
    const long offset = t.tm_gmtoff;
    // The sign is printed apart, so the division works on a positive number: -5400 s gives '-',
    // 5400 / 3600 = 1 and 1800 / 60 = 30, that is -01:30.
    const long magnitude = offset < 0 ? -offset : offset;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec, offset < 0 ? '-' : '+', magnitude / 3600,
                       (magnitude % 3600) / 60);
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    text = ProfileEncoding::Trim(text);
    // yyyy-MM-ddTHH:mm:ss[.fffffff][Z|±hh:mm]
    Fields f;
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != 't') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (!Digits(text, 0, 4, f.year) || !Digits(text, 5, 2, f.month) || !Digits(text, 8, 2, f.day) ||
        !Digits(text, 11, 2, f.hour) || !Digits(text, 14, 2, f.minute) || !Digits(text, 17, 2, f.second))
        return std::nullopt;
    if (!Valid(f)) return std::nullopt;
    size_t pos = 19;
    // Whole seconds are kept: a fraction is read and dropped.
    if (pos < text.size() && text[pos] == '.') {
        const size_t start = ++pos;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
        // A point must be followed by at least one digit.
        if (pos == start) return std::nullopt;
    }
    if (pos == text.size()) return FromLocal(f);
    // "Z" must be the last character; anything after it fails at the sign test below.
    if ((text[pos] == 'Z' || text[pos] == 'z') && pos + 1 == text.size()) return FromUtc(f, 0);
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    const int sign = text[pos] == '-' ? -1 : 1;
    int offsetHours = 0, offsetMinutes = 0;
    const std::string_view offset = text.substr(pos + 1);
    if (offset.size() == 5 && offset[2] == ':') {
        if (!Digits(offset, 0, 2, offsetHours) || !Digits(offset, 3, 2, offsetMinutes)) return std::nullopt;
    } else if (offset.size() == 4) {
        // The offset is also accepted without its colon, as in +0530.
        if (!Digits(offset, 0, 2, offsetHours) || !Digits(offset, 2, 2, offsetMinutes)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    // The sign covers hours and minutes alike: -03:30 is -(10800 + 1800) = -12600 s.
    return FromUtc(f, sign * (offsetHours * 3600 + offsetMinutes * 60));
}

std::chrono::year_month_day LocalDate(DateTime time) {
    const std::tm t = LocalFields(time);
    return year_month_day{year{t.tm_year + 1900}, month{static_cast<unsigned>(t.tm_mon + 1)},
                          day{static_cast<unsigned>(t.tm_mday)}};
}

} // namespace game::DateTimeText
