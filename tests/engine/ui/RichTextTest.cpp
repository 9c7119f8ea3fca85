/*
 * These tests follow a text through its two stages: ParseRichText turns tags into runs of one
 * style, and LayoutText breaks those runs into lines made of positioned pieces. Parsing is
 * compared with a table of whole results, while layout is checked against widths measured first
 * with the same fonts, so that no glyph size is written into the tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/ui/RichText.h"

namespace {

using eng::Color;
using eng::TextRun;

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    struct Case {
        const char* text;
        // A run is its text, its size and its colour. Size 0 and an empty colour mean that no tag
        // set them. Neighbours of equal style form one run, which is why the bold and italic case
        // yields a single one.
        std::vector<TextRun> runs;
    };
    const std::vector<Case> cases = {
        {"plain", {{"plain", 0, std::nullopt}}},
        {"2.5<size=32>s</size>", {{"2.5", 0, std::nullopt}, {"s", 32, std::nullopt}}},
        {"Lv.<size=32>7</size> up", {{"Lv.", 0, std::nullopt}, {"7", 32, std::nullopt}, {" up", 0, std::nullopt}}},
        {"<color=#FF0000>hot</color> cold", {{"hot", 0, red}, {" cold", 0, std::nullopt}}},
        {"<color=#00FF00FF>x</color>", {{"x", 0, green}}},
        {"<color=red>r</color>", {{"r", 0, red}}},
        {"<size=40><color=#FF0000>a</color>b</size>", {{"a", 40, red}, {"b", 40, std::nullopt}}},
        {"<b>bold</b> and <i>it</i>", {{"bold and it", 0, std::nullopt}}}, // understood, drawn plain
        // Tags without a partner, or not understood, stay as written.
        {"<size=32>open", {{"<size=32>open", 0, std::nullopt}}},
        {"close</size>", {{"close</size>", 0, std::nullopt}}},
        {"a < b > c", {{"a < b > c", 0, std::nullopt}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", 0, std::nullopt}}},
        {"<color=#12>x</color>", {{"<color=#12>x</color>", 0, std::nullopt}}},
        {"<u>x</u>", {{"<u>x</u>", 0, std::nullopt}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<TextRun> runs = eng::ParseRichText(c.text);
        EXPECT_EQ(runs, c.runs) << c.text;
    }
}

TEST(RichTextTest, WithoutRichTextTagsAreText) {
    auto runs = eng::ParseRichText("<size=32>s</size>", false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<size=32>s</size>");
    EXPECT_EQ(eng::StripRichText("3.0<size=32>s</size>"), "3.0s");
}

TEST(RichTextTest, LinesWrapAtWordsAndKeepOneBaseline) {
    eng::FontCache fonts;
    fonts.Load(GAME_SOURCE_DIR "/data");
    eng::TextLayoutSettings st;
    st.fontSize = 20;
    auto layout = eng::LayoutText(eng::ParseRichText("one two three"), st, fonts);
    ASSERT_EQ(layout.lines.size(), 1u);
    // The unwrapped width serves as the measure for the wrap limit below.
    float full = layout.width;

    st.wrapWidth = full * 0.7f; // room for "one two" but not the third word
    layout = eng::LayoutText(eng::ParseRichText("one two three"), st, fonts);
    ASSERT_EQ(layout.lines.size(), 2u);
    // The space at which the line breaks belongs to neither line.
    EXPECT_EQ(layout.lines[0].pieces[0].text, "one two");
    EXPECT_EQ(layout.lines[1].pieces[0].text, "three");
    EXPECT_NEAR(layout.height, 2 * eng::LineHeightOf(20), 1e-3);

    // Zero means no limit, so from here on only line feeds start a new line.
    st.wrapWidth = 0;
    layout = eng::LayoutText(eng::ParseRichText("a\n\nb"), st, fonts);
    EXPECT_EQ(layout.lines.size(), 3u) << "an empty line keeps its height";

    // A small unit after a big number: one line, as tall as the big part, the unit after the number.
    st.fontSize = 60;
    // The first run carries size 0 and takes 60 from the settings; the second keeps its own 32.
    layout = eng::LayoutText(eng::ParseRichText("12<size=32>s</size>"), st, fonts);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& line = layout.lines[0];
    ASSERT_EQ(line.pieces.size(), 2u);
    EXPECT_EQ(line.pieces[1].fontSize, 32);
    EXPECT_NEAR(line.pieces[1].x, line.pieces[0].width, 1e-3);
    EXPECT_NEAR(line.height, eng::LineHeightOf(60), 1e-3);
}

TEST(RichTextTest, AWordWiderThanTheLineBreaksBetweenLetters) {
    eng::FontCache fonts;
    fonts.Load(GAME_SOURCE_DIR "/data");
    eng::TextLayoutSettings st;
    st.fontSize = 20;
    float word = eng::LayoutText(eng::ParseRichText("abcdefgh"), st, fonts).width;
    // The whole word is 2.5 times the limit, so it can't fit on fewer than three lines.
    st.wrapWidth = word / 2.5f;
    auto layout = eng::LayoutText(eng::ParseRichText("abcdefgh"), st, fonts);
    EXPECT_GE(layout.lines.size(), 3u);
    std::string joined;
    for (const auto& l : layout.lines) {
        // The small margin absorbs float rounding in the summed widths.
        EXPECT_LE(l.width, st.wrapWidth + 1e-3);
        for (const auto& p : l.pieces) joined += p.text;
    }
    // Joined in order, the pieces must give back the word: no letter lost or doubled and no hyphen
    // added at a break.
    EXPECT_EQ(joined, "abcdefgh");
}

} // namespace
