/*
 * Builds colour, alpha and camera zoom tweens from getters and setters that hold a raw pointer to
 * the component. The same functions serve direct callers and the configured kinds, which look up a
 * component on the animation's object and pass on its end value and duration.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenAnimation.h"

namespace eng {

namespace {

// Works for a type C with a color member that can be read and assigned. SetTarget(p) ties the
// tween to the component's life token, which matters because both lambdas keep only the bare
// pointer.
template <class C> Tween ColorOf(C& c, Color end, float duration) {
    C* p = &c;
    return Tween::To([p] { return p->color; }, [p](Color v) { p->color = v; }, end, duration).SetTarget(p);
}

template <class C> Tween FadeOf(C& c, float endAlpha, float duration) {
    C* p = &c;
    return Tween::ToAlpha([p] { return p->color; }, [p](Color v) { p->color = v; }, endAlpha, duration).SetTarget(p);
}

// Configured tweens of these kinds drive the object's sprite, or else its world text.
Tween ColorKind(TweenAnimation& a) {
    if (auto* s = a.GetComponent<SpriteRenderer>()) return TweenColor(*s, a.endValueColor, a.duration);
    if (auto* t = a.GetComponent<TextMesh>()) return TweenColor(*t, a.endValueColor, a.duration);
    // With neither component there is nothing to drive, so the caller gets a default Tween.
    return {};
}

Tween FadeKind(TweenAnimation& a) {
    if (auto* s = a.GetComponent<SpriteRenderer>()) return TweenFade(*s, a.endValueFloat, a.duration);
    if (auto* t = a.GetComponent<TextMesh>()) return TweenFade(*t, a.endValueFloat, a.duration);
    return {};
}

Tween OrthoKind(TweenAnimation& a) {
    if (auto* c = a.GetComponent<Camera>()) return TweenOrthoSize(*c, a.endValueFloat, a.duration);
    return {};
}

// These constants exist for their constructors, which pass each name and factory to TweenAnimation
// during static initialization.
const TweenAnimation::KindRegistrar kColor("Color", ColorKind);
const TweenAnimation::KindRegistrar kFade("Fade", FadeKind);
const TweenAnimation::KindRegistrar kOrtho("CameraOrthoSize", OrthoKind);

} // namespace

Tween TweenColor(SpriteRenderer& sprite, Color end, float duration) { return ColorOf(sprite, end, duration); }
Tween TweenFade(SpriteRenderer& sprite, float endAlpha, float duration) { return FadeOf(sprite, endAlpha, duration); }
Tween TweenColor(TextMesh& text, Color end, float duration) { return ColorOf(text, end, duration); }
Tween TweenFade(TextMesh& text, float endAlpha, float duration) { return FadeOf(text, endAlpha, duration); }

Tween TweenOrthoSize(Camera& camera, float end, float duration) {
    Camera* c = &camera;
    return Tween::To([c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, end, duration)
        .SetTarget(c);
}

} // namespace eng
