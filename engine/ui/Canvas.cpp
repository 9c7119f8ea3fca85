/*
 * Sizes screen-space canvases to the screen and works out what canvas groups do to the objects
 * below them. Canvases join and leave the UiService as they are enabled and disabled. FitScreen
 * takes a scale from the CanvasScaler on the same object, then sets the root rectangle's size and
 * the transform to match. GroupStateOf is independent of this: it walks up the hierarchy on each
 * call and stores nothing.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiService.h"

namespace eng {

ENG_REGISTER_COMPONENT(Canvas, &Canvas::Reflect);
ENG_REGISTER_COMPONENT(CanvasScaler, &CanvasScaler::Reflect);
ENG_REGISTER_COMPONENT(CanvasGroup, &CanvasGroup::Reflect);

void Canvas::Reflect(Fields<Canvas>& f) {
    EnumField(f, "renderMode", &Canvas::renderMode,
              {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
               {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
               {"WorldSpace", RenderMode::WorldSpace}});
    f("sortingOrder", &Canvas::sortingOrder);
}

void CanvasScaler::Reflect(Fields<CanvasScaler>& f) {
    EnumField(
        f, "uiScaleMode", &CanvasScaler::uiScaleMode,
        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    f("referenceResolution", &CanvasScaler::referenceResolution);
    EnumField(f, "screenMatchMode", &CanvasScaler::screenMatchMode,
              {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
               {"Expand", ScreenMatchMode::Expand},
               {"Shrink", ScreenMatchMode::Shrink}});
    f("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    f("scaleFactor", &CanvasScaler::scaleFactor);
}

void CanvasGroup::Reflect(Fields<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha);
    f("interactable", &CanvasGroup::interactable);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// For a 3840 x 1080 screen and a 1920 x 1080 reference, sx is 2 and sy is 1. Expand gives 1, so
// the canvas is never smaller than the reference on either axis; Shrink gives 2, so it is never
// larger. A match of 0.5 gives the square root of 2, about 1.41.
float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Sizes of zero or less would break the division and the logarithms below, so they fall back
    // to a scale of 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::fmin(sx, sy);
    case ScreenMatchMode::Shrink: return std::fmax(sx, sy);
    default: {
        // A blend in powers of two, so halfway between a width and a height match is their geometric mean.
        float w = Clamp01(matchWidthOrHeight);
        return std::exp2(Lerp(std::log2(sx), std::log2(sy), w));
    }
    }
}

// Looks at every ancestor, not just the parent, so plain objects may sit between two canvases. The
// enabled flag is not consulted.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Goes on to the top without stopping at the first match, so the last canvas found, the
    // outermost, wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform& Canvas::rectTransform() { return RequireRectTransform(gameObject()); }

void Canvas::Awake() { RequireRectTransform(gameObject()); }

void Canvas::OnEnable() { Engine::Get().GetService<UiService>().AddCanvas(*this); }

void Canvas::OnDisable() {
    // Looks the service up and accepts null, in which case there is no list to leave.
    if (auto* ui = Engine::Get().FindService<UiService>()) ui->RemoveCanvas(*this);
}

void Canvas::FitScreen(Vector2 screen) {
    RectTransform& rt = rectTransform();
    if (!isScreenSpace() || !isRootCanvas()) {
        // A canvas that was moved under another one or switched to world space gives up the
        // screen-driven size here. Its transform and last scale factor stay as they were.
        rt.canvasDriven_ = false;
        return;
    }
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
    // Written as a negated test so that NaN is caught too; every comparison with NaN is false.
    if (!(s > 0) || !std::isfinite(s)) s = 1;
    scaleFactor_ = s;
    rt.canvasDriven_ = true;
    // Size in canvas units: a 3840 x 2160 screen at s = 2 gives 1920 x 1080.
    rt.canvasSize_ = {screen.x / s, screen.y / s};
    // The canvas covers the screen: its centre at the screen's centre, one canvas unit = s pixels.
    Transform& t = transform();
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::One();
    // Stands in 1 for a parent scale near zero, which would otherwise make the local scale huge or
    // infinite.
    auto safe = [](float v) { return std::fabs(v) > 1e-6f ? v : 1.0f; };
    t.SetRotation(Quaternion::Identity());
    // Divides out the parent's scale so the overall scale comes to s. With s = 2 under a parent
    // scaled by 4, the local scale is 0.5.
    t.SetLocalScale({s / safe(parentScale.x), s / safe(parentScale.y), 1 / safe(parentScale.z)});
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
}

void Canvas::ForceUpdateCanvases() { Engine::Get().GetService<UiService>().UpdateCanvases(); }

// Starts at the object itself and combines groups going up: alphas multiply, while each flag needs
// the consent of every group. With no groups the result is alpha 1 and everything allowed.
GroupState GroupStateOf(const GameObject& go) {
    GroupState s;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        // An inactive object's group is passed over, and so is a disabled group below; neither can
        // stop the walk with ignoreParentGroups.
        if (!o.activeSelf()) continue;
        const CanvasGroup* g = o.GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        // Tested after the group's own values are applied, so it still counts itself. Two nested
        // groups of alpha 0.5 give 0.25, or 0.5 if the inner one ignores its parents.
        if (g->ignoreParentGroups) break;
    }
    return s;
}

} // namespace eng
