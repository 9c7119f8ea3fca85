/*
 * Registers the two mask components and works out the outline of a hole. Points are gathered in
 * local space, from the picture or else the rectangle, then carried to world space and on to the
 * screen.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Mask, &Mask::Reflect);
ENG_REGISTER_COMPONENT(InverseMask, &InverseMask::Reflect);

void Mask::Reflect(Fields<Mask>& f) { f("showMaskGraphic", &Mask::showMaskGraphic); }

void Mask::Awake() { RequireRectTransform(gameObject()); }

void InverseMask::Reflect(Fields<InverseMask>& f) { f("showGraphic", &InverseMask::showGraphic); }

void InverseMask::Awake() { RequireRectTransform(gameObject()); }

void InverseMask::ScreenOutline(const UiDrawContext* ctx, std::vector<Vector2>& out) {
    // Cleared first, so a caller can reuse one list across calls.
    out.clear();
    const Image* image = GetComponent<Image>();
    std::vector<Vector2> local;
    if (image && !image->activeSprite().empty()) {
        // With no context the pictures come from the render service, and world x and y stand as
        // screen coordinates, which fits a screen-space canvas.
        PictureTable& pictures = ctx ? ctx->pictures : Engine::Get().GetService<RenderService>().pictures();
        image->LocalOutline(pictures, local);
    } else {
        Rect r = RequireRectTransform(gameObject()).rect();
        local = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    }
    const Transform& t = transform();
    for (Vector2 p : local) {
        Vector3 w = t.TransformPoint({p.x, p.y, 0});
        out.push_back(ctx ? ctx->ToScreen(w) : w.xy());
    }
}

} // namespace eng
