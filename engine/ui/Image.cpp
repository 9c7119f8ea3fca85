/*
 * Draws a picture, or a plain colour, into a rectangle. Draw first tries the art: DrawArt cuts the
 * rectangle into cells, clips them by the fill regions and paints them as textured polygons. When
 * that reports false, the shape path builds the outline, splits a star into triangles, clips by
 * the same regions and fills through FillLocal, which handles cut-outs. Cells, outlines and
 * regions share the object's local space, so they can be clipped against each other before being
 * mapped to the screen.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiGeometry.h"

namespace eng {

ENG_REGISTER_COMPONENT(Image, &Image::Reflect);

void Image::Reflect(Fields<Image>& f) {
    ReflectGraphic(f);
    f("sprite", &Image::sprite);
    EnumField(f, "imageType", &Image::type,
              {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled}, {"Filled", Type::Filled}});
    EnumField(f, "fillMethod", &Image::fillMethod,
              {{"Horizontal", FillMethod::Horizontal},
               {"Vertical", FillMethod::Vertical},
               {"Radial90", FillMethod::Radial90},
               {"Radial180", FillMethod::Radial180},
               {"Radial360", FillMethod::Radial360}});
    f("fillOrigin", &Image::fillOrigin);
    f("fillAmount", &Image::fillAmount);
    f("fillClockwise", &Image::fillClockwise);
    f("preserveAspect", &Image::preserveAspect);
}

void Image::SetNativeSize() {
    const std::string& name = activeSprite();
    if (name.empty()) return;
    const Picture& p = Engine::Get().GetService<RenderService>().pictures().Find(name);
    RectTransform& rt = rectTransform();
    // The anchors close around the pivot's anchor point, so the size is the picture's whatever the parent.
    rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
    // A picture of 1.2 by 0.5 units becomes 120 by 50 canvas units.
    rt.SetSizeDelta({p.size.x * kPixelsPerUnit, p.size.y * kPixelsPerUnit});
}

// Shrinks the side that is too long for the picture's proportions and keeps the centre. A square
// picture in a 200 by 100 rectangle has aspect 1, below the rectangle's 2, so the width becomes
// 100 with 50 units left free on either side. Without a usable size on either part, the whole
// rectangle is returned, which also avoids dividing by zero.
Rect Image::DrawRect(PictureTable& pictures) const {
    Rect r = rectTransform().rect();
    const std::string& name = activeSprite();
    if (!preserveAspect || name.empty()) return r;
    const Picture& p = pictures.Find(name);
    if (p.size.x <= 0 || p.size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = p.size.x / p.size.y;
    float w = r.width, h = r.height;
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    Vector2 c = r.Center();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

void Image::LocalOutline(PictureTable& pictures, std::vector<Vector2>& out) const {
    Rect r = DrawRect(pictures);
    const std::string& name = activeSprite();
    PictureShape shape = PictureShape::Rect;
    // Negative stands for no radius given, and a rounded box then uses a quarter of its shorter
    // side.
    float radius = -1;
    Vector2 picSize{1, 1};
    if (!name.empty()) {
        const Picture& p = pictures.Find(name);
        shape = p.shape;
        radius = p.radius;
        picSize = p.size;
    }
    Vector2 c = r.Center();
    switch (shape) {
    case PictureShape::Rect:
        out = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        // These corners already lie in local space, so this case returns before the shift to the
        // centre that the other shapes need.
        return;
    case PictureShape::Rounded: {
        // With radius 0.1 on a picture whose shorter side is 0.5, the ratio is one fifth, so an
        // image 60 units on its shorter side gets corners of 12 units.
        float shorter = std::min(std::fabs(r.width), std::fabs(r.height));
        float picShorter = std::min(picSize.x, picSize.y);
        // The picture's corner radius is in its own units; it scales with the image.
        float rr = radius < 0 || picShorter <= 0 ? shorter * 0.25f : radius / picShorter * shorter;
        shapes::RoundedBox(r.width, r.height, rr, out);
        break;
    }
    case PictureShape::Ellipse: shapes::Ellipse(r.width, r.height, 40, out); break;
    case PictureShape::Star: shapes::Star(r.width, r.height, out); break;
    }
    for (Vector2& p : out) p += c;
}

namespace {
Vector2 Dir(float degrees) { return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; }

// Wedges of at most 90 degrees around `c` covering `sweep` degrees from `start` (negative: clockwise).
void Wedges(Vector2 c, float start, float sweep, float reach, uigeo::PolygonList& out) {
    // A sweep of -200 from 90 gives wedges from 90 to 0, 0 to -90 and -90 to -110. Each is a
    // triangle, so a step must stay well below 180 degrees to keep its area; the small threshold
    // stops a rounding remainder from adding a sliver.
    float left = std::fabs(sweep), sign = sweep < 0 ? -1.0f : 1.0f;
    float a = start;
    while (left > 1e-4f) {
        float step = std::min(left, 90.0f);
        out.Add({c, c + Dir(a) * reach, c + Dir(a + sign * step) * reach});
        a += sign * step;
        left -= step;
    }
}
} // namespace

// There are three outcomes: false means no clipping is needed, true with pieces means clip to
// them, and true with an empty list means nothing shows. Callers must not take the empty list for
// a full image.
bool Image::FillRegions(uigeo::PolygonList& regions) const {
    regions.clear();
    if (type != Type::Filled) return false;
    float amount = Clamp01(fillAmount);
    if (amount >= 1) return false;
    if (amount <= 0) return true;
    // The fill is measured over the full rectangle, not the fitted one of DrawRect, so with
    // preserveAspect part of the amount may pass over empty margins.
    Rect r = rectTransform().rect();
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // The far edge of a 90-degree wedge comes as near as about 0.71 of its reach to the centre.
    // Twice width plus height keeps that edge beyond the farthest corner, so the wedge cuts by its
    // angle alone.
    float reach = 2 * (std::fabs(r.width) + std::fabs(r.height)) + 1;
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        // For a width of 200 starting at -100, an amount of 0.25 shows -100 to -50 from origin 0
        // and 50 to 100 from origin 1.
        float w = r.width * amount;
        float a = fillOrigin == 1 ? x1 - w : x0, b = fillOrigin == 1 ? x1 : x0 + w;
        regions.Add({{a, y0}, {b, y0}, {b, y1}, {a, y1}});
        return true;
    }
    case FillMethod::Vertical: {
        float h = r.height * amount;
        float a = fillOrigin == 1 ? y1 - h : y0, b = fillOrigin == 1 ? y1 : y0 + h;
        regions.Add({{x0, a}, {x1, a}, {x1, b}, {x0, b}});
        return true;
    }
    case FillMethod::Radial90: {
        // Centre in the origin's corner; clockwise starts from the side that is clockwise-first.
        static const Vector2 corner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Angles run counter-clockwise from the local x axis. From the bottom-left corner a
        // clockwise fill starts at 90, straight up, and ends at 0; the counter-clockwise one
        // starts at the other end, 90 less, and sweeps back.
        static const float cwStart[4] = {90, 0, -90, 180};
        // An origin outside the table takes the nearest valid entry instead of indexing past it.
        int o = std::clamp(fillOrigin, 0, 3);
        Vector2 c{x0 + r.width * corner[o].x, y0 + r.height * corner[o].y};
        float sweep = 90 * amount;
        if (fillClockwise) Wedges(c, cwStart[o], -sweep, reach, regions);
        else Wedges(c, cwStart[o] - 90, sweep, reach, regions);
        return true;
    }
    case FillMethod::Radial180: {
        static const Vector2 edge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        // The centre lies in the middle of an edge. From the bottom, half an amount clockwise
        // sweeps 180 to 90 and shows the left half.
        static const float cwStart[4] = {180, 90, 0, -90};
        int o = std::clamp(fillOrigin, 0, 3);
        Vector2 c{x0 + r.width * edge[o].x, y0 + r.height * edge[o].y};
        float sweep = 180 * amount;
        if (fillClockwise) Wedges(c, cwStart[o], -sweep, reach, regions);
        else Wedges(c, cwStart[o] - 180, sweep, reach, regions);
        return true;
    }
    case FillMethod::Radial360: {
        // From the bottom, a quarter amount clockwise sweeps -90 to -180 and shows the lower left
        // quarter.
        static const float start[4] = {-90, 0, 90, 180};
        int o = std::clamp(fillOrigin, 0, 3);
        Wedges(r.Center(), start[o], fillClockwise ? -360 * amount : 360 * amount, reach, regions);
        return true;
    }
    }
    return false;
}

namespace {
// One cell of the art on the image: where it lies in local space and which part of the art it shows.
struct ArtCell {
    Rect local;
    Rect art; // 0..1 across the art, y up
};

// At most the nine of a nine-sliced frame.
struct ArtCells {
    ArtCell cells[9];
    int count = 0;
    void Add(const ArtCell& c) { cells[count++] = c; }
    const ArtCell* begin() const { return cells; }
    const ArtCell* end() const { return cells + count; }
};

// Splits the image into a frame and a middle, giving corners a fixed size while edges and centre
// stretch. A border of 0.2 is 20 canvas units; on an image 30 wide it is held to 15 a side, and
// the middle column vanishes. Without a border or a usable picture size, one cell shows the whole
// art.
void SliceArt(const Rect& r, const Picture& pic, ArtCells& cells) {
    cells.count = 0;
    if (pic.border <= 0 || pic.size.x <= 0 || pic.size.y <= 0) {
        cells.Add({r, {0, 0, 1, 1}});
        return;
    }
    // The frame keeps its canvas size; on an image too small for two of it, it shrinks to half the side.
    const float bx = std::min(pic.border * Image::kPixelsPerUnit, std::fabs(r.width) * 0.5f);
    const float by = std::min(pic.border * Image::kPixelsPerUnit, std::fabs(r.height) * 0.5f);
    const float ux = std::min(pic.border / pic.size.x, 0.5f), uy = std::min(pic.border / pic.size.y, 0.5f);
    const float xs[4] = {r.x, r.x + bx, r.x + r.width - bx, r.x + r.width};
    const float ys[4] = {r.y, r.y + by, r.y + r.height - by, r.y + r.height};
    const float us[4] = {0, ux, 1 - ux, 1};
    const float vs[4] = {0, uy, 1 - uy, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Cells without extent are dropped; DrawArt divides by a cell's width and height when
            // it works out art coordinates.
            if (xs[i + 1] - xs[i] <= 1e-4f || ys[j + 1] - ys[j] <= 1e-4f) continue;
            cells.Add({{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                       {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
        }
}
} // namespace

// False sends the caller to the shape path; true means the image is dealt with, even if nothing
// was painted.
bool Image::DrawArt(UiDrawContext& ctx, const Picture& pic, Color fill) {
    if (pic.svg.empty()) return false;
    CollectHoles(&ctx, ctx.holes);
    if (!ctx.holes.empty()) return false;
    const Rect r = DrawRect(ctx.pictures);
    if (std::fabs(r.width) <= 0 || std::fabs(r.height) <= 0) return true;
    const LocalToScreen map = ctx.MapOf(transform());
    const float ppu = map.pixelsPerUnit();
    // The size the art is rasterised at: the image's longer side, or what keeps a nine-sliced frame sharp.
    float pixels = std::max(std::fabs(r.width), std::fabs(r.height)) * ppu;
    if (pic.border > 0) {
        const float shorter = std::min(std::fabs(r.width), std::fabs(r.height));
        const float frame = std::min(pic.border * kPixelsPerUnit, shorter * 0.5f);
        // A frame of 20 units at 2 pixels per unit, for a border of 0.2 on art 0.5 long, needs 20
        // * 2 / 0.2 * 0.5 = 100 pixels, however large the stretched image is.
        pixels = frame * ppu / pic.border * std::max(pic.size.x, pic.size.y);
    }
    ArtCells cells;
    SliceArt(r, pic, cells);
    uigeo::PolygonList& regions = ctx.regions;
    const bool cut = FillRegions(regions);
    std::vector<Vector2>& part = ctx.part;
    std::vector<Vector2>& screen = ctx.scratch;
    std::vector<Vector2>& uv = ctx.uv;
    bool first = true;
    for (const ArtCell& c : cells) {
        const Vector2 cell[4] = {{c.local.x, c.local.y},
                                 {c.local.x + c.local.width, c.local.y},
                                 {c.local.x + c.local.width, c.local.y + c.local.height},
                                 {c.local.x, c.local.y + c.local.height}};
        // A fill of nothing gives zero pieces here, so the loop paints nothing and the method
        // still returns true.
        const size_t pieces = cut ? regions.size() : 1;
        for (size_t k = 0; k < pieces; ++k) {
            if (cut) uigeo::ClipConvex(cell, regions[k], part, ctx.spare);
            else part.assign(cell, cell + 4);
            if (part.size() < 3) continue;
            screen.clear();
            uv.clear();
            for (Vector2 p : part) {
                screen.push_back(map(p));
                // The point's place within the cell is carried over to the cell's part of the art:
                // halfway across a cell showing 0.25 to 0.75 gives 0.5.
                uv.push_back({c.art.x + (p.x - c.local.x) / c.local.width * c.art.width,
                              c.art.y + (p.y - c.local.y) / c.local.height * c.art.height});
            }
            // Only a failure on the first part may fall back to the shape; after that, the shape
            // would be painted over art already drawn.
            if (!ctx.painter.DrawPicturePart(pic, screen, uv, pixels, fill) && first) return false;
            first = false;
        }
    }
    return true;
}

void Image::Draw(UiDrawContext& ctx) {
    const std::string& name = activeSprite();
    Color tint = drawColor();
    // The canvas groups' alpha goes into the tint before anything else, so the art, the shape and
    // the label fade together.
    tint.a *= ctx.alpha;
    const Picture* pic = name.empty() ? nullptr : &ctx.pictures.Find(name);
    Color fill = pic ? MultiplyColor(pic->color, tint) : tint;
    if (pic && DrawArt(ctx, *pic, fill)) {
        if (type != Type::Filled || fillAmount >= 1) DrawLabel(ctx, *pic, tint);
        return;
    }
    LocalOutline(ctx.pictures, ctx.points);
    // The fills take convex outlines: a star goes as the triangles it splits into.
    uigeo::PolygonList& pieces = ctx.outline;
    pieces.clear();
    std::vector<Vector2>& triangles = ctx.triangles;
    triangles.clear();
    if (pic && pic->shape == PictureShape::Star && shapes::Triangulate(ctx.points, triangles)) {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3)
            pieces.Add({triangles[i], triangles[i + 1], triangles[i + 2]});
    } else {
        pieces.Add(ctx.points);
    }
    // FillLocal overwrites the scratch, holes and pieces buffers, so the outline, regions and
    // clipped part must live in separate ones to survive the loop.
    uigeo::PolygonList& regions = ctx.regions;
    if (FillRegions(regions)) {
        std::vector<Vector2>& part = ctx.part;
        for (const auto& region : regions)
            for (const auto& piece : pieces) {
                uigeo::ClipConvex(piece, region, part, ctx.spare);
                if (!part.empty()) FillLocal(ctx, part, fill);
            }
        return;
    }
    for (const auto& piece : pieces) FillLocal(ctx, piece, fill);
    if (pic) DrawLabel(ctx, *pic, tint);
}

void Image::DrawLabel(UiDrawContext& ctx, const Picture& pic, Color tint) {
    if (pic.label.empty()) return;
    // The label, as large as fits the picture.
    Rect r = DrawRect(ctx.pictures);
    // On a 200 by 100 picture the height allows a line of 50; a label five times as wide as it is
    // high allows 160 / 5 = 32, and the smaller wins.
    float perHeight = ctx.fonts.LineWidthPerHeight(pic.label);
    float lineHeight =
        std::min(std::fabs(r.height) * 0.5f, perHeight > 0 ? std::fabs(r.width) * 0.8f / perHeight : 0.0f);
    const LocalToScreen map = ctx.MapOf(transform());
    float pixels = lineHeight * map.pixelsPerUnit();
    // Below 4 screen pixels the label is left out.
    if (pixels < 4) return;
    Color labelColor = pic.labelColor;
    // The label keeps its own colour and takes just the opacity of the tint.
    labelColor.a *= tint.a;
    ctx.painter.DrawText(pic.label, map(r.Center()), pixels, labelColor, {0.5f, 0.5f}, TextAlign::Center, map.angle());
}

} // namespace eng
