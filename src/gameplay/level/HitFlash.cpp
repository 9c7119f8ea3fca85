/*
 * Tints a figure by multiplying its own colours with a factor that runs from the flash colour back
 * to white. Flash records the own colours and sets the timer, Update counts it down and applies a
 * weaker tint each frame, and Restore writes the recorded colours back. The timer left_ ties them
 * together: while it is above zero, the recorded colours are the true ones and the figure's
 * current colours are not.
 */
#include "gameplay/level/HitFlash.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
eng::Color Times(eng::Color a, eng::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
eng::Color Mix(eng::Color from, eng::Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}
} // namespace

void HitFlash::On(eng::GameObject& figure) {
    // A disabled flash gets no Update, so its tint would never fade; it is skipped here.
    if (auto* flash = figure.GetComponent<HitFlash>(); flash && flash->isActiveAndEnabled()) flash->Flash();
}

void HitFlash::Flash() {
    if (duration <= 0) return;
    if (!flashing()) {
        // The figure's own colours, taken while nothing of the flash is on them; the hero's model is put
        // under its body after the body starts, so the parts are found at each new flash.
        skeletons_.clear();
        sprites_.clear();
        for (eng::SkeletonAnimation* s : gameObject().GetComponentsInChildren<eng::SkeletonAnimation>())
            skeletons_.push_back({s, s->tint});
        if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprites_.push_back({sprite, sprite->color});
    }
    left_ = duration;
    Apply(1);
}

void HitFlash::Update() {
    if (!flashing()) return;
    left_ -= eng::Time::deltaTime();
    // With a duration of 0.15 and 0.05 left, the share is a third, so a green factor of 0.42 has
    // risen to about 0.81.
    if (left_ <= 0) Restore();
    else Apply(left_ / duration);
}

void HitFlash::OnDisable() {
    // Updates stop with the component, so a flash cut short has to give the colours back here.
    if (flashing()) Restore();
}

void HitFlash::Apply(float share) {
    // White multiplies by one, so a share of 0 leaves the own colours unchanged.
    const eng::Color by = Mix(eng::Color::White(), color, std::clamp(share, 0.0f, 1.0f));
    for (auto& s : skeletons_)
        if (eng::SkeletonAnimation* part = s.part.Get()) part->tint = Times(s.own, by);
    for (auto& s : sprites_)
        if (eng::SpriteRenderer* part = s.part.Get()) part->color = Times(s.own, by);
}

void HitFlash::Restore() {
    left_ = 0;
    for (auto& s : skeletons_)
        if (eng::SkeletonAnimation* part = s.part.Get()) part->tint = s.own;
    for (auto& s : sprites_)
        if (eng::SpriteRenderer* part = s.part.Get()) part->color = s.own;
}

ENG_REGISTER_COMPONENT(HitFlash, [](eng::Fields<HitFlash>& f) {
    f("color", &HitFlash::color);
    f("duration", &HitFlash::duration);
});

} // namespace game
