/*
 * Draws a laid-out text inside its rectangle. Draw and the two preferred sizes get their lines
 * from Layout, which parses and lays out the text only when neither cache slot matches the current
 * fields. Draw then leaves out lines that do not fit, aligns the block and each line, and hands
 * the pieces to the painter one by one. Local y grows upwards, so lines are placed from the top
 * edge by subtracting heights.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Text, &Text::Reflect);

void Text::Reflect(Fields<Text>& f) {
    ReflectGraphic(f);
    f("text", &Text::text);
    f("fontSize", &Text::fontSize);
    TextAnchorField(f, "alignment", &Text::alignment);
    f("supportRichText", &Text::supportRichText);
    EnumField(f, "horizontalOverflow", &Text::horizontalOverflow,
              {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    EnumField(f, "verticalOverflow", &Text::verticalOverflow,
              {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    f("lineSpacing", &Text::lineSpacing);
}

const TextLayout& Text::Layout(float wrapWidth) {
    // Counts calls and serves as the time stamp that tells which slot was used longer ago.
    ++uses_;
    // Compared field by field: a hit copies nothing.
    for (CacheEntry& e : cache_)
        if (e.used && e.key.fontSize == fontSize && e.key.wrapWidth == wrapWidth && e.key.lineSpacing == lineSpacing &&
            e.key.rich == supportRichText && e.key.text == text) {
            e.lastUse = uses_;
            return e.layout;
        }
    // Fills slot 0 first, then slot 1, and after that the one used longer ago. The returned
    // reference points into the slot, so it holds only until a later call refills that slot.
    CacheEntry& slot =
        cache_[0].used && (!cache_[1].used || cache_[1].lastUse < cache_[0].lastUse) ? cache_[1] : cache_[0];
    TextLayoutSettings settings{fontSize, wrapWidth, lineSpacing};
    slot.layout =
        LayoutText(ParseRichText(text, supportRichText), settings, Engine::Get().GetService<RenderService>().fonts());
    slot.key = CacheKey{text, fontSize, wrapWidth, lineSpacing, supportRichText};
    slot.used = true;
    slot.lastUse = uses_;
    return slot.layout;
}

float Text::preferredWidth() { return Layout(0).width; }

float Text::preferredHeight() {
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().size().x : 0;
    // Widths of 0 or less all become 0, which measures unwrapped and matches the cache entry of
    // preferredWidth.
    return Layout(wrap > 0 ? wrap : 0).height;
}

void Text::Draw(UiDrawContext& ctx) {
    if (text.empty()) return;
    Color tint = stateTint();
    if (ctx.alpha * tint.a <= 0) return;
    Rect r = rectTransform().rect();
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? std::fmax(r.width, 0.0f) : 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap && wrap <= 0) return; // no room to write in
    const TextLayout& layout = Layout(wrap);

    // Lines that do not fit the height are left out (from the last).
    size_t shown = layout.lines.size();
    float blockHeight = layout.height;
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        float h = 0;
        shown = 0;
        for (const TextLine& l : layout.lines) {
            // The 0.01 absorbs rounding, so a line that fills the height exactly is still shown.
            // Counting stops at the first line that does not fit, even if a shorter one follows.
            if (h + l.height > r.height + 0.01f) break;
            h += l.height;
            ++shown;
        }
        blockHeight = h;
    }
    if (shown == 0) return;

    // An align.y of 1 puts the block at the top and 0 at the bottom. With r.y = 0, a height of
    // 100, a block of 40 and align.y = 0.5, the top edge is 100 - 60 * 0.5 = 70.
    Vector2 align = AnchorFraction(alignment);
    const LocalToScreen map = ctx.MapOf(transform());
    float ppu = map.pixelsPerUnit();
    float angle = map.angle();
    // The block's top edge: at the top, centred or at the bottom of the rectangle.
    float top = r.y + r.height - (r.height - blockHeight) * (1 - align.y);
    for (size_t i = 0; i < shown; ++i) {
        const TextLine& line = layout.lines[i];
        // The ascent is free of line spacing, so extra spacing falls below the line.
        float baseline = top - line.ascent;
        float left = r.x + (r.width - line.width) * align.x;
        for (const TextPiece& p : line.pieces) {
            if (p.text.empty()) continue;
            float lineHeight = LineHeightOf(p.fontSize);
            float pixels = lineHeight * ppu;
            if (pixels < 1) continue;
            // A piece's own colour replaces the component's; the state tint applies to either.
            Color c = MultiplyColor(p.color ? *p.color : color, tint);
            c.a *= ctx.alpha;
            // The piece's box stands on its own descent below the shared baseline.
            Vector2 at = map({left + p.x, baseline - DescentOf(p.fontSize)});
            ctx.painter.DrawText(p.text, at, pixels, c, {0, 0}, TextAlign::Left, angle);
        }
        top -= line.height;
    }
}

} // namespace eng
