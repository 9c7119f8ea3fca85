/*
 * Shows a number that moves and fades, then deactivates its object. Show writes the digits and
 * resets the run; Update advances it until the share of `duration` reaches 1.
 */
#include "gameplay/level/FloatingNumber.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace game {

eng::TextMesh* FloatingNumber::Text() {
    if (!found_) {
        // Looked up once, with the text's own alpha, before anything faded it.
        text_ = GetComponentInChildren<eng::TextMesh>(true);
        if (eng::TextMesh* text = text_.Get()) alpha_ = text->color.a;
        found_ = true;
    }
    return text_.Get();
}

void FloatingNumber::Show(int value, eng::Vector3 by) {
    if (eng::TextMesh* text = Text()) {
        // Written into the text's own storage: no new string per hit.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text->text.assign(digits, end);
        text->color.a = alpha_;
    }
    by_ = by;
    elapsed_ = 0;
    // A finished run leaves this at 1; without the reset, the next one would first jump backwards
    // by nearly all of `by_`.
    moved_ = 0;
    showing_ = true;
    gameObject().SetActive(true);
}

void FloatingNumber::Update() {
    if (!showing_) return;
    elapsed_ += eng::Time::deltaTime();
    const float share = duration > 0 ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
    const float eased = eng::EaseValue(eng::Ease::OutQuad, share);
    // Only the part gained since the last frame is added, so other moves of the object survive.
    transform().SetPosition(transform().position() + by_ * (eased - moved_));
    moved_ = eased;
    if (eng::TextMesh* text = Text()) {
        // With `fadeFrom` 0.4, a share of 0.7 gives 1 - 0.3 / 0.6, half the alpha.
        const float fade = share <= fadeFrom ? 1.0f : 1.0f - (share - fadeFrom) / std::max(1.0f - fadeFrom, 1e-4f);
        text->color.a = alpha_ * std::clamp(fade, 0.0f, 1.0f);
    }
    if (share < 1) return;
    showing_ = false;
    gameObject().SetActive(false);
}

ENG_REGISTER_COMPONENT(FloatingNumber, [](eng::Fields<FloatingNumber>& f) {
    f("duration", &FloatingNumber::duration);
    f("fadeFrom", &FloatingNumber::fadeFrom);
});

} // namespace game
