/*
 * Draws text at the object's position, turned with the object and sized by its vertical scale.
 * TextSize measures the text and keeps the result, ComputeBounds builds a box from it, and Draw
 * gives the painter a pivot, a pixel height and an angle.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderService.h"

namespace eng {

ENG_REGISTER_COMPONENT(TextMesh, [](Fields<TextMesh>& f) {
    Renderer::ReflectRenderer(f);
    f("text", &TextMesh::text);
    f("size", &TextMesh::size);
    f("color", &TextMesh::color);
    // "Left", "Center", "Right" or 0, 1, 2.
    f.Custom("alignment", [](TextMesh& t, const Json& j, LoadContext&, std::string& err) {
        if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() <= 2) {
            t.alignment = static_cast<TextAlign>(j.get<int>());
            return true;
        }
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            if (s == "Left") {
                t.alignment = TextAlign::Left;
                return true;
            }
            if (s == "Center") {
                t.alignment = TextAlign::Center;
                return true;
            }
            if (s == "Right") {
                t.alignment = TextAlign::Right;
                return true;
            }
        }
        err = "expected \"Left\", \"Center\" or \"Right\"";
        return false;
    });
});

Vector2 TextMesh::TextSize() const {
    // The kept measure is for a line height of 1, so a new size needs no measuring: 3 by 2 at size
    // 0.5 gives 1.5 by 1.
    if (measured_ != text) {
        measured_ = text;
        Vector2 m = Engine::Get().GetService<RenderService>().fonts().Measure(text, 1.0f);
        perLine_ = m;
    }
    return perLine_ * size;
}

bool TextMesh::ComputeBounds(Rect& out) const {
    if (text.empty()) return false;
    Vector2 sz = TextSize();
    // The box centre lies half a width from the object: text 4 wide is centred at 2 when
    // left-aligned, at -2 when right-aligned.
    float cx = alignment == TextAlign::Left ? sz.x * 0.5f : alignment == TextAlign::Right ? -sz.x * 0.5f : 0.0f;
    out = TransformedBox(transform(), {cx, 0}, sz);
    return true;
}

void TextMesh::Draw(RenderContext& ctx) {
    if (text.empty()) return;
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    float lineHeight = size * std::fabs(s.y) * ctx.view.pixelsPerUnit();
    if (lineHeight < 1) return;
    Vector3 right = t.rotation() * Vector3{s.x < 0 ? -1.0f : 1.0f, 0, 0};
    float angle = ctx.view.ScreenAngle(right);
    // Text that would read upside down is turned half round, so 180 becomes 360. The extra half
    // degree keeps vertical text from flipping back and forth through rounding.
    if (angle > 90.5f || angle < -90.5f) angle += 180;
    float pivotX = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Right ? 1.0f : 0.5f;
    ctx.painter.DrawText(text, ctx.view.ToScreen(t.position()), lineHeight, color, {pivotX, 0.5f}, alignment, angle);
}

} // namespace eng
