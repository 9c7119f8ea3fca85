// The text encodings of the profile: date-time texts, int and text lists, bool texts.
#include <gtest/gtest.h>

#include "core/profile/DateTimeText.h"
#include "core/profile/ProfileEncoding.h"

namespace {

using namespace std::chrono;
using game::DateTime;
namespace dt = game::DateTimeText;
namespace enc = game::ProfileEncoding;

// Builds a moment straight from UTC calendar parts, so the expected values pass neither through
// the text code under test nor through the machine's time zone. The parts must form a real date,
// as nothing here checks them.
DateTime Utc(int y, unsigned m, unsigned d, int h, int min, int s) {
    return DateTime(duration_cast<system_clock::duration>(
        (sys_days{year{y} / month{m} / day{d}} + hours(h) + minutes(min) + seconds(s)).time_since_epoch()));
}

TEST(DateTimeTextTest, GeneralPatternRoundTripsToWholeSeconds) {
    const DateTime cases[] = {
        Utc(2024, 2, 29, 23, 59, 59),
        Utc(2023, 12, 31, 0, 0, 0),
        Utc(2036, 2, 7, 6, 28, 16),
        Utc(1999, 7, 4, 12, 30, 5),
    };
    for (const DateTime t : cases) {
        // Nearly a full second is added on purpose. For 23:59:59 on 29 February, rounding instead
        // of cutting would carry into the next minute, hour, day and month.
        const std::string text = dt::Format(t + milliseconds(999));
        // Two digits for month, day, hour, minute and second, four for the year and five
        // separators make 19 characters.
        ASSERT_EQ(text.size(), 19u) << text;
        EXPECT_EQ(dt::Parse(text), t) << text; // the fraction is dropped, never rounded up
        EXPECT_EQ(dt::Parse("  " + text + "\n"), t) << "surrounding white space";
    }
}

TEST(DateTimeTextTest, TextsThatAreNotTheGeneralPatternReadAsNothing) {
    const char* cases[] = {
        "",
        "garbage",
        "13/01/2024 10:00:00", // month 13
        "02/30/2024 10:00:00", // no such day
        "02/29/2023 10:00:00", // not a leap year
        "01/01/2024 24:00:00", // hour 24
        "01/01/2024 10:60:00", // minute 60
        "1/1/2024 10:00:00",   // digits missing
        "01/01/2024 10:00",    // seconds missing
        "2024-01-01 10:00:00", // another pattern
        "01/01/2024T10:00:00", // wrong separator
        "01/01/2024 10:00:00 PM",
        "0a/01/2024 10:00:00",
        "01/01/0001 00:00:00", // before the years the clock can hold
        "12/31/9999 23:59:59", // after them
    };
    // The last two texts have the right shape and name real dates, so shape and calendar checks
    // alone would let them through. They need a range check of their own before the date is turned
    // into clock ticks.
    for (const char* text : cases) EXPECT_FALSE(dt::Parse(text).has_value()) << text;
}

TEST(DateTimeTextTest, Iso8601KeepsTheLocalOffsetAndReadsOthers) {
    const DateTime t = Utc(2024, 6, 20, 10, 0, 0);
    EXPECT_EQ(dt::ParseIso8601(dt::FormatIso8601(t)), t);
    // The ISO text also holds whole seconds only, so the 400 ms are gone after the round trip.
    EXPECT_EQ(dt::ParseIso8601(dt::FormatIso8601(t + milliseconds(400))), t);

    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // The offset is subtracted to reach UTC: 12:00 at +02:00 and 04:30 at -05:30 are both 10:00Z.
    // The colon in the offset may be missing and a fraction is read and dropped, but a point
    // without digits, a one-digit offset hour and an offset of 15 hours are refused.
    const Case cases[] = {
        {"2024-06-20T10:00:00Z", t},
        {"2024-06-20T12:00:00+02:00", t},
        {"2024-06-20T04:30:00-05:30", t},
        {"2024-06-20T12:00:00.1234567+0200", t},
        {"2024-06-20T10:00:00+2:00", std::nullopt},
        {"2024-06-20T10:00:00+15:00", std::nullopt},
        {"2024-06-20 10:00:00Z", std::nullopt},
        {"2024-13-20T10:00:00Z", std::nullopt},
        {"2024-06-20T10:00:00.Z", std::nullopt},
        {"06/20/2024 10:00:00", std::nullopt},
        {"0001-01-01T00:00:00Z", std::nullopt},
        {"9999-12-31T23:59:59+00:00", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(dt::ParseIso8601(c.text), c.expected) << c.text;
}

TEST(DateTimeTextTest, LocalDateFollowsTheLocalCalendar) {
    // Parse takes its text as local time, so the calendar day it names must come back from
    // LocalDate whatever zone the test runs in.
    const DateTime noon = *dt::Parse("06/15/2024 12:00:00");
    EXPECT_EQ(dt::LocalDate(noon), year{2024} / June / 15);
    EXPECT_EQ(dt::LocalDate(*dt::Parse("06/15/2024 23:59:59")), dt::LocalDate(noon));
    EXPECT_LT(dt::LocalDate(noon), dt::LocalDate(*dt::Parse("06/16/2024 00:00:00")));
}

TEST(ProfileEncodingTest, IntLists) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> list;
    };
    // Empty pieces are skipped, so "|4||-2|" gives two numbers, and spaces or a plus sign around a
    // number are accepted. One piece that is not a whole int spoils the entire list, as with
    // 99999999999, which does not fit in 32 bits.
    const Case cases[] = {
        {"", std::vector<int>{}},
        {"1|0|0|0", std::vector<int>{1, 0, 0, 0}},
        {"|4||-2|", std::vector<int>{4, -2}},
        {" 7 |+8", std::vector<int>{7, 8}},
        {"1|a|3", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(enc::ParseIntList(c.text), c.list) << c.text;
    EXPECT_EQ(enc::JoinInts(std::vector<int>{3, -1, 0}), "3|-1|0");
}

TEST(ProfileEncodingTest, FixedListsFillSlotsInOrder) {
    using A = std::array<int, 4>;
    struct Case {
        const char* text;
        std::optional<A> slots;
    };
    // Unlike in ParseIntList, an empty piece keeps its place here: "1||3|4" puts 0 in the second
    // slot instead of moving 3 forward. Slots without a piece stay 0 and pieces past the fourth
    // are dropped.
    const Case cases[] = {
        {"", A{0, 0, 0, 0}},       {"2|5", A{2, 5, 0, 0}}, {"1||3|4", A{1, 0, 3, 4}}, {"1|2|3|4|5|6", A{1, 2, 3, 4}},
        {"x|0|0|0", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(enc::ParseFixedIntList<4>(c.text), c.slots) << c.text;
}

TEST(ProfileEncodingTest, TextListsAndBoolTexts) {
    EXPECT_EQ(enc::SplitTextList("3_2||6_1|"), (std::vector<std::string>{"3_2", "6_1"}));
    EXPECT_TRUE(enc::SplitTextList("").empty());
    EXPECT_EQ(enc::JoinTexts(std::vector<std::string>{"0_1", "5_3"}), "0_1|5_3");

    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    // Case and surrounding white space do not matter, but only the two words count. An empty text
    // gives no value instead of false, which lets a caller tell it from a stored false.
    const Case cases[] = {{"True", true},      {"false", false},      {" tRUe\t", true}, {"FALSE", false},
                          {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(enc::ParseBoolText(c.text), c.value) << c.text;
    EXPECT_STREQ(enc::BoolText(true), "True");
    EXPECT_STREQ(enc::BoolText(false), "False");
}

} // namespace
