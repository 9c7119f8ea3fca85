/*
 * Holds what canvas graphics share: mapping an object's local plane to the screen, finding the
 * rectangle, testing touches and filling convex polygons. Drawing and touch testing both gather
 * the cut-outs of inverse-mask children through CollectHoles, so a hole that is not painted does
 * not take touches either. FillLocal works in the context's shared buffers, which hold one fill at
 * a time.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiService.h"

namespace eng {

Vector2 UiDrawContext::ToScreen(Vector3 world) const { return view ? view->ToScreen(world) : world.xy(); }

LocalToScreen UiDrawContext::MapOf(const Transform& t) const {
    // Subtracting the mapped origin removes the translation, leaving how far one local unit goes
    // on screen along each axis.
    Vector2 o = ToScreen(t.TransformPoint({0, 0, 0}));
    return {o, ToScreen(t.TransformPoint({1, 0, 0})) - o, ToScreen(t.TransformPoint({0, 1, 0})) - o};
}

float LocalToScreen::angle() const {
    if (ex.SqrMagnitude() < 1e-12f) return 0;
    return std::atan2(ex.y, ex.x) * kRad2Deg;
}

RectTransform& Graphic::rectTransform() {
    // The handle caches the lookup; once it no longer yields a rectangle, the component is fetched
    // again.
    if (RectTransform* r = rect_.Get()) return *r;
    RectTransform& r = RequireRectTransform(gameObject());
    rect_.Reset(&r);
    return r;
}

const RectTransform& Graphic::rectTransform() const { return const_cast<Graphic*>(this)->rectTransform(); }

void Graphic::Awake() { RequireRectTransform(gameObject()); }

void Graphic::CollectHoles(const UiDrawContext* context, uigeo::PolygonList& holes) {
    holes.clear();
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        // Hit tests come without a context and look the component up directly.
        InverseMask* m = context && context->ui ? context->ui->RolesOf(go).inverseMask : go.GetComponent<InverseMask>();
        if (!m || !m->enabled()) continue;
        m->ScreenOutline(context, holes.Add());
    }
}

bool Graphic::HitTest(Vector2 p) {
    Vector3 c[4];
    rectTransform().CornersNow(c);
    if (!QuadContains(c, p)) return false;
    uigeo::PolygonList holes;
    CollectHoles(nullptr, holes);
    for (const auto& h : holes)
        if (uigeo::ConvexContains(h, p)) return false; // the touch goes through the cut-out
    return true;
}

void Graphic::FillLocal(UiDrawContext& ctx, std::span<const Vector2> local, Color c) {
    // A span over ctx.scratch must not be passed in, because that buffer is cleared before the
    // points are read.
    if (c.a <= 0 || local.size() < 3) return;
    const LocalToScreen map = ctx.MapOf(transform());
    std::vector<Vector2>& screen = ctx.scratch;
    screen.clear();
    for (Vector2 p : local) screen.push_back(map(p));
    CollectHoles(&ctx, ctx.holes);
    if (ctx.holes.empty()) {
        ctx.painter.FillConvex(screen, c);
        return;
    }
    // Each cut-out splits what is left into convex pieces around it.
    ctx.pieces.clear();
    ctx.pieces.Add(screen);
    for (const auto& hole : ctx.holes) {
        ctx.morePieces.clear();
        // The pieces left by one hole are the input for the next, so overlapping holes combine;
        // swapping keeps both buffers' memory.
        for (const auto& piece : ctx.pieces) uigeo::RingPieces(hole, piece, ctx.morePieces);
        ctx.pieces.swap(ctx.morePieces);
    }
    for (const auto& piece : ctx.pieces) ctx.painter.FillConvex(piece, c);
}

} // namespace eng
