/*
 * Draws a named picture in one of two ways. Art goes to the painter as one quad, or a grid of
 * quads when tiled; if the painter refuses it, or the picture has none, the picture's shape is
 * built in local units, mapped to the screen and filled, with its label on top. Both ways apply
 * flips and scale first, then rotation, position and the view. The name is resolved through the
 * picture table and the result is kept until the name changes.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderService.h"

namespace eng {

ENG_REGISTER_COMPONENT(SpriteRenderer, [](Fields<SpriteRenderer>& f) {
    Renderer::ReflectRenderer(f);
    f("sprite", &SpriteRenderer::sprite);
    f("color", &SpriteRenderer::color);
    f("flipX", &SpriteRenderer::flipX);
    f("flipY", &SpriteRenderer::flipY);
    f("tileSize", &SpriteRenderer::tileSize);
});

namespace {
Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// How many copies of a tile cover a side: whole copies, at least one.
int Copies(float side, float tile) {
    // The size is taken without its sign, as flips and negative scales make it negative. A side of
    // 10 with a tile of 3 gives 3 copies of 3.33 each.
    return tile > 0 ? std::max(1, static_cast<int>(std::lround(std::fabs(side) / tile))) : 1;
}
} // namespace

const Picture* SpriteRenderer::picture() const {
    if (sprite.empty()) return nullptr;
    // Compares names because `sprite` is a public field that can change at any time. The kept
    // pointer relies on the table's entry staying in place.
    if (!resolved_ || resolvedName_ != sprite) {
        resolved_ = &Engine::Get().GetService<RenderService>().pictures().Find(sprite);
        resolvedName_ = sprite;
    }
    return resolved_;
}

Vector2 SpriteRenderer::size() const {
    const Picture* p = picture();
    return p ? p->size : Vector2{};
}

bool SpriteRenderer::ComputeBounds(Rect& out) const {
    const Picture* p = picture();
    if (!p) return false;
    out = TransformedBox(transform(), {0, 0}, p->size);
    return true;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    const Picture* p = picture();
    if (!p) return;
    Color fill = Tint(p->color, color);
    const Transform& t = transform();
    Vector3 pos = t.position();
    Quaternion q = t.rotation();
    Vector3 s = t.lossyScale();
    // A flip only reverses the scale's sign, so a flip on an already negative scale cancels out.
    float fx = (flipX ? -s.x : s.x), fy = (flipY ? -s.y : s.y);

    if (!p->svg.empty()) {
        // Art where the back end has it; its shape otherwise.
        const Vector2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        const Vector2 full{p->size.x * fx, p->size.y * fy};
        const int nx = Copies(full.x, tileSize.x), ny = Copies(full.y, tileSize.y);
        const Vector2 cell{full.x / static_cast<float>(nx), full.y / static_cast<float>(ny)};
        // Tiled copies reach a pixel past each side, so their soft edges leave no seam between them or
        // against a neighbouring tiled sprite.
        const bool tiled = tileSize.x > 0 || tileSize.y > 0;
        // Two pixels in world units, one for each side, because the copy grows around its centre.
        const float seam = tiled ? 2.0f / std::max(ctx.view.pixelsPerUnit(), 1e-3f) : 0.0f;
        // The growth follows the cell's sign, or a mirrored copy would shrink: at 100 pixels per
        // unit, -3 becomes -3.02.
        const Vector2 drawnCell{cell.x + std::copysign(seam, cell.x), cell.y + std::copysign(seam, cell.y)};
        bool drawn = true;
        Vector2 quad[4];
        for (int iy = 0; iy < ny && drawn; ++iy)
            for (int ix = 0; ix < nx && drawn; ++ix) {
                const Vector2 centre{-full.x * 0.5f + cell.x * (static_cast<float>(ix) + 0.5f),
                                     -full.y * 0.5f + cell.y * (static_cast<float>(iy) + 0.5f)};
                for (int i = 0; i < 4; ++i) {
                    const Vector3 local{centre.x + corners[i].x * drawnCell.x, centre.y + corners[i].y * drawnCell.y, 0};
                    quad[i] = ctx.view.ToScreen(pos + q * local);
                }
                // The first refusal ends both loops and leads to the shape below.
                drawn = ctx.painter.DrawPicture(*p, quad, fill);
            }
        // Drawn art skips the label as well as the shape.
        if (drawn) return;
    }
    std::vector<Vector2>& local = ctx.scratch;
    float ppu = ctx.view.pixelsPerUnit();
    switch (p->shape) {
    case PictureShape::Rect: shapes::RoundedBox(p->size.x, p->size.y, 0, local); break;
    case PictureShape::Rounded:
        // A negative radius stands for a quarter of the shorter side: 0.25 for a 2 x 1 picture.
        shapes::RoundedBox(p->size.x, p->size.y, p->radius >= 0 ? p->radius : std::min(p->size.x, p->size.y) * 0.25f,
                           local);
        break;
    case PictureShape::Ellipse: {
        float px = std::max(std::fabs(p->size.x * s.x), std::fabs(p->size.y * s.y)) * ppu;
        // One segment for every four pixels of the larger side, within 12 to 48: 100 pixels give
        // 25.
        shapes::Ellipse(p->size.x, p->size.y, std::clamp(static_cast<int>(px * 0.25f), 12, 48), local);
        break;
    }
    case PictureShape::Star: shapes::Star(p->size.x, p->size.y, local); break;
    }
    // A second buffer, since the local outline is still being read while this one fills.
    std::vector<Vector2>& screen = ctx.scratch2;
    screen.clear();
    for (const Vector2& l : local) screen.push_back(ctx.view.ToScreen(pos + q * Vector3{l.x * fx, l.y * fy, 0}));
    // A star is not convex: it is filled as the triangles it splits into.
    std::vector<Vector2> triangles;
    if (p->shape == PictureShape::Star && shapes::Triangulate(screen, triangles))
        ctx.painter.FillTriangles(triangles, fill);
    else ctx.painter.FillConvex(screen, fill);

    if (p->label.empty()) return;
    // The label fits inside the shape and stays readable (never mirrored).
    float wPx = std::fabs(p->size.x * s.x) * ppu, hPx = std::fabs(p->size.y * s.y) * ppu;
    float perHeight = std::max(ctx.fonts.LineWidthPerHeight(p->label), 0.01f);
    // Half the shape's height, or less if the text would pass 85% of its width: a 100 x 60 pixel
    // shape and text 4 times as wide as high give 21.25, not 30.
    float lineHeight = std::min(hPx * 0.5f, wPx * 0.85f / perHeight);
    if (lineHeight < 6) return;
    Vector3 right = q * Vector3{s.x < 0 ? -1.0f : 1.0f, 0, 0};
    float angle = ctx.view.ScreenAngle(right);
    // Half a degree of slack keeps vertical text from flickering between two directions on
    // rounding errors. An angle of 135 becomes 315, which reads like -45.
    if (angle > 90.5f || angle < -90.5f) angle += 180; // upside-down text reads worse than turned text
    // The label takes only the alpha of `color`, so it fades with the sprite but keeps its own
    // hue.
    ctx.painter.DrawText(p->label, ctx.view.ToScreen(pos), lineHeight, Tint(p->labelColor, {1, 1, 1, color.a}),
                         {0.5f, 0.5f}, TextAlign::Center, angle);
}

} // namespace eng
