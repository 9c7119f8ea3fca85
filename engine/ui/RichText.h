#pragma once
// Rich text: the "<size=N>", "<color=#RRGGBB>" (also #RRGGBBAA and colour names), "<b>" and "<i>" tags of
// UI texts, and the line layout of a text (wrapping, sizes, baselines). A tag without its partner, or one
// that is not understood, is shown as written. Bold and italic are recognised but drawn plain (one font).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class FontCache;

// A stretch of text in one style.
struct TextRun {
    std::string text;
    float size = 0;             // font size; 0: the text's own
    std::optional<Color> color; // none: the text's own
    bool operator==(const TextRun&) const = default;
};

// Splits text into styled runs (with richText false the whole text is one run).
std::vector<TextRun> ParseRichText(std::string_view text, bool richText = true);
// The text with every understood tag removed.
std::string StripRichText(std::string_view text);

// One piece of a laid-out line: a run's text on that line.
struct TextPiece {
    std::string text;
    float fontSize = 0;
    std::optional<Color> color; // none: the text's own
    float x = 0;                // from the line's left edge
    float width = 0;
};
struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    float ascent = 0, descent = 0; // above and below the baseline
    float height = 0;              // with line spacing
};
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;  // the widest line
    float height = 0; // every line
};

struct TextLayoutSettings {
    float fontSize = 14;
    float wrapWidth = 0; // <= 0: no wrapping
    float lineSpacing = 1;
};

// Line height of a font size in the same units (the font's ascent plus descent per point).
float LineHeightOf(float fontSize);
// How far a line of that font size reaches below its baseline.
float DescentOf(float fontSize);
// Lays out runs into lines, measuring with the font cache.
TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, FontCache& fonts);

} // namespace eng
