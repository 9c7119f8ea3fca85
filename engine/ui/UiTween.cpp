/*
 * Builds tweens that drive one visual value of a UI component each: a colour, an alpha, a fill, a
 * size or a position. Each builder hands the generic tween a getter and a setter that work on the
 * live component through a raw pointer, and names that same component as the target. Nothing is
 * stored here, so the returned tween is the caller's handle for further settings.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Tween UiTween::ColorTo(Graphic& g, Color end, float duration) {
    Graphic* p = &g;
    return Tween::To([p] { return p->color; }, [p](Color c) { p->color = c; }, end, duration).SetTarget(p);
}

// Only the end alpha is given, yet the getter and setter pass the whole colour, because ToAlpha
// works on a Color.
Tween UiTween::Fade(Graphic& g, float endAlpha, float duration) {
    Graphic* p = &g;
    return Tween::ToAlpha([p] { return p->color; }, [p](Color c) { p->color = c; }, endAlpha, duration).SetTarget(p);
}

Tween UiTween::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* p = &group;
    return Tween::To([p] { return p->alpha; }, [p](float a) { p->alpha = a; }, endAlpha, duration).SetTarget(p);
}

Tween UiTween::FillAmount(Image& image, float end, float duration) {
    Image* p = &image;
    return Tween::To([p] { return p->fillAmount; }, [p](float v) { p->fillAmount = v; }, end, duration).SetTarget(p);
}

// The size is written through SetSizeDelta rather than to a field, so the RectTransform sees each
// change.
Tween UiTween::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* p = &rect;
    return Tween::To([p] { return p->sizeDelta(); }, [p](Vector2 v) { p->SetSizeDelta(v); }, end, duration)
        .SetTarget(p);
}

Tween UiTween::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* p = &rect;
    return Tween::To([p] { return p->anchoredPosition(); }, [p](Vector2 v) { p->SetAnchoredPosition(v); }, end,
                     duration)
        .SetTarget(p);
}

Tween UiTween::AnchorPosX(RectTransform& rect, float end, float duration) {
    RectTransform* p = &rect;
    return Tween::To([p] { return p->anchoredPosition().x; },
                     [p](float x) {
                         // The current y is read again at each step, so an AnchorPosY tween can
                         // run on the same rect. From (10, 20), a step to x 15 writes (15, 20); if
                         // y has moved to 30 meanwhile, it writes (15, 30).
                         p->SetAnchoredPosition({x, p->anchoredPosition().y});
                     },
                     end, duration)
        .SetTarget(p);
}

Tween UiTween::AnchorPosY(RectTransform& rect, float end, float duration) {
    RectTransform* p = &rect;
    return Tween::To([p] { return p->anchoredPosition().y; },
                     [p](float y) {
                         // The mirror case: x is read afresh, since a value captured at the start
                         // would undo a horizontal move running beside this one.
                         p->SetAnchoredPosition({p->anchoredPosition().x, y});
                     },
                     end, duration)
        .SetTarget(p);
}

} // namespace eng
