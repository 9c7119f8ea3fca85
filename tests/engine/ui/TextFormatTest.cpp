/*
 * Table-driven checks of text formatting in the style of .NET: composite formats with numbered
 * items, number formats, time spans, and what happens to items that can't be filled. Check runs
 * whole composite formats, whereas the number and time span tests call ToString on a single value.
 * Two tests change process-wide state, the C locale and the log sink, and each puts it back before
 * it returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/TextFormat.h"

namespace {

using eng::FormatArg;
using eng::TextFormat;
using eng::TimeSpan;
using namespace std::chrono_literals;

struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::Format(c.format, std::span<const FormatArg>(c.args)), c.expected)
            << "format \"" << c.format << "\"";
}

TEST(TextFormatTest, GameFormats) {
    // Doubled braces print one brace. In {0,4} the 4 is a minimum width: 12 gets two spaces in
    // front, while -4 puts the padding behind. Time parts are cut and not rounded, so 3599.6
    // seconds show 00:59:59 and not 01:00:00.
    Check({
        {"{0}", {42}, "42"},
        {"{0}/{1}", {5, 20}, "5/20"},
        {"{0}/{1}", {95, 80}, "95/80"},
        {"{0:00}:{1:00}", {1, 5}, "01:05"},
        {"{0:00}:{1:00}", {100, 0}, "100:00"}, // minutes above 99 print in full
        {"{0:00}:{1:00}", {0, 59}, "00:59"},
        {"Lv: {0} - {1}", {1, 3}, "Lv: 1 - 3"},
        {"<size=20>x</size>{0}", {250}, "<size=20>x</size>250"},
        {"{0:hh':'mm':'ss}", {TimeSpan::FromHMS(3, 59, 59)}, "03:59:59"},
        {"{0:hh':'mm':'ss}", {TimeSpan(25h + 4min + 5s)}, "01:04:05"}, // hours without the days
        {"{0:hh\\:mm\\:ss}", {TimeSpan(90s)}, "00:01:30"},
        {"Free Spin {0:hh':'mm':'ss}", {std::chrono::duration<double>(3599.6)}, "Free Spin 00:59:59"},
        {"{0} {1}s", {500, "Gem"}, "500 Gems"},
        {"{0}% {1} - {2} fragments {3}", {25, 1, 3, "S"}, "25% 1 - 3 fragments S"},
        {"{0}", {true}, "True"},
        {"{1}{0}", {"a", "b"}, "ba"},
        {"{{{0}}}", {7}, "{7}"},
        {"[{0,4}|{1,-4}]", {12, 3}, "[  12|3   ]"},
    });
}

TEST(TextFormatTest, NumbersWithoutFormatAreShortestAndLocaleFree) {
    // A locale with a decimal comma must not leak into the game's texts.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string behind the returned pointer.
    std::string saved = previous ? previous : "C";
    // setlocale changes nothing when this locale isn't installed; the expected texts are the same
    // either way.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // The switch to an exponent depends on the type: a float keeps seven digits, so 1234567 prints
    // in full and 1e7f does not, while a double keeps fifteen. On the small side 0.0001 stays
    // plain and 0.00001 becomes 1E-05.
    Check({
        {"{0}", {2.0f}, "2"},
        {"{0}", {0.1f}, "0.1"}, // the float's own shortest form, not 0.100000001
        {"{0}", {0.1}, "0.1"},
        {"{0}", {1.5f}, "1.5"},
        {"{0}", {-3.25f}, "-3.25"},
        {"{0}", {100.0}, "100"},
        {"{0}", {1234567.0f}, "1234567"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {0.0f}, "0"},
        {"{0}", {static_cast<unsigned>(7)}, "7"},
        {"{0}", {-12LL}, "-12"},
    });
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TextFormatTest, NumberFormats) {
    struct NumberCase {
        FormatArg value;
        const char* format;
        const char* expected;
    };
    // A 0 always prints a digit and a # only a significant one, so 0 with "#" gives nothing.
    // Percent formats multiply by 100: 0.256 becomes 26%. In D3 the width counts digits without
    // the sign, hence -003. The case of X sets the case of the hex letters. Rounding looks at the
    // stored value: 0.125 is an exact half and goes up to 0.13.
    const std::vector<NumberCase> cases = {
        {2.5f, "0.0", "2.5"},
        {2.0f, "0.0", "2.0"},
        {2.45f, "0.0", "2.5"}, // halves away from zero
        {0.25, "0.0", "0.3"},
        {0.04f, "0.0", "0.0"},
        {9.96f, "0.0", "10.0"},
        {-1.25f, "0.0", "-1.3"},
        {-0.01f, "0.0", "0.0"}, // nothing left to be negative
        {5, "00", "05"},
        {123, "00", "123"},
        {0, "#", ""},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {0.5, "#.##", ".5"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {0.256, "0%", "26%"},
        {7, "'x'0", "x7"},
        {5, "\\#0", "#5"},
        {1234, "#,##0 'coins left before the next chest'\\!", "1,234 coins left before the next chest!"}, // a long format
        {3, "D2", "03"},
        {-3, "D3", "-003"},
        {1234.5678, "F2", "1234.57"},
        {2.675, "F2", "2.67"}, // the binary value is below the half
        {0.125, "F2", "0.13"},
        {1234567.891, "N0", "1,234,568"},
        {0.5, "P0", "50 %"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {1.0f / 3.0f, "G3", "0.333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFormat::ToString(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
}

TEST(TextFormatTest, TimeSpans) {
    TimeSpan span = TimeSpan(1h + 2min + 3s + 450ms);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 2);
    EXPECT_EQ(span.Seconds(), 3);
    EXPECT_EQ(span.Milliseconds(), 450);
    // Without a format the fraction has seven digits, and days appear only when there are some: 26
    // hours become 1.02:00:00.
    EXPECT_EQ(TextFormat::ToString(span), "01:02:03.4500000");
    EXPECT_EQ(TextFormat::ToString(TimeSpan(26h)), "1.02:00:00");
    EXPECT_EQ(TextFormat::ToString(span, "mm':'ss'.'ff"), "02:03.45");
    // The percent sign marks a lone letter as a custom format.
    EXPECT_EQ(TextFormat::ToString(span, "%m"), "2");
    EXPECT_EQ(TextFormat::ToString(TimeSpan(-90s), "mm':'ss"), "01:30"); // custom formats carry no sign
    EXPECT_EQ(TextFormat::ToString(TimeSpan(-90s)), "-00:01:30");
}

TEST(TextFormatTest, BrokenItemsAreLoggedAndWrittenAsTheyStand) {
    // The sink gets this vector through its user pointer and appends a copy of each message.
    std::vector<std::string> lines;
    eng::Log::SetSink(
        [](eng::LogLevel, std::string_view m, void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(m); },
        &lines);
    EXPECT_EQ(TextFormat::Format("{0}/{1}", 5), "5/{1}");
    EXPECT_EQ(TextFormat::Format("a {x} b", 5), "a {x} b");
    EXPECT_EQ(TextFormat::Format("open {0", 5), "open {0");
    // The sink must go before lines does, or a later message would be written into a destroyed
    // vector.
    eng::Log::SetSink(nullptr, nullptr);
    // One message for each of the three broken items: an index without an argument, a name in
    // place of an index, and a brace left open.
    EXPECT_EQ(lines.size(), 3u);
}

} // namespace
