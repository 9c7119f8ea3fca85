#pragma once
// The game's own text formats, written the same on every device whatever its locale:
//
//   TextFormat::Format("{0}/{1}", left, total)          -> "5/20"
//   TextFormat::Format("{0:00}:{1:00}", minutes, secs)  -> "01:05"
//   TextFormat::Format("{0:hh':'mm':'ss}", remaining)   -> "03:59:59" (a time span)
//   TextFormat::ToString(cooldown, "0.0")                -> "2.5"
//   TextFormat::ToString(2.0f)                           -> "2"     (whole numbers without ".0")
//
// A format item is "{index[,alignment][:format]}"; "{{" and "}}" write braces. Numbers take custom formats
// ("0", "00", "0.0", "#,##0", "0.##", "0%", quoted literals) or the standard ones ("D2", "F1", "N0", "P0",
// "G", "R", "X"); time spans take "c" or custom formats ("hh':'mm':'ss", "mm\:ss", "d", "fff"). A number
// without a format is written in its shortest form that reads back to the same value, with "." as the
// decimal point; exponents ("1E+15") only for very large or very small values. Rounding to a number of
// decimals takes halves away from zero. A broken format item is logged and written as it stands.
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

// A length of time in ticks of 100 ns, as the time-span formats read it.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    int64_t ticks = 0;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t t) : ticks(t) {}
    template <class Rep, class Period> TimeSpan(std::chrono::duration<Rep, Period> d)
        : ticks(std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>>(d).count()) {
    }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHMS(int hours, int minutes, int seconds);

    // Components, each without sign: days, hours 0..23, minutes 0..59, seconds 0..59, milliseconds 0..999.
    int64_t Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr bool operator==(const TimeSpan&) const = default;
};

// One value handed to a format: an integer, a float or double, a text, a truth value or a time span.
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Text, Bool, Span };

    template <class T,
              std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : kind_(Kind::Int), int_(v) {}
    template <class T,
              std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : kind_(Kind::UInt), uint_(v) {}
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0> FormatArg(T v)
        : kind_(Kind::Int), int_(static_cast<int64_t>(v)) {}
    FormatArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}
    FormatArg(float v) : kind_(Kind::Float), double_(v) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    FormatArg(TimeSpan v) : kind_(Kind::Span), int_(v.ticks) {}
    template <class Rep, class Period> FormatArg(std::chrono::duration<Rep, Period> d) : FormatArg(TimeSpan(d)) {}

    Kind kind() const { return kind_; }
    int64_t asInt() const { return int_; }
    uint64_t asUInt() const { return uint_; }
    double asDouble() const { return double_; }
    std::string_view asText() const { return text_; }
    TimeSpan asSpan() const { return TimeSpan(int_); }

private:
    Kind kind_;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    double double_ = 0;
    std::string_view text_;
};

class TextFormat {
public:
    // Fills the format items of `format` with the arguments by index.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
        return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
    }
    template <class... A> static std::string Format(std::string_view format, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            return Format(format, std::span<const FormatArg>());
        } else {
            const FormatArg list[] = {FormatArg(args)...};
            return Format(format, std::span<const FormatArg>(list));
        }
    }

    // One value, with an optional format ("" for the default form).
    static std::string ToString(const FormatArg& value, std::string_view format = {});
};

} // namespace eng
