/*
 * Builds one looping sequence in Start: jump to the next pin, shake the camera, rest, and so on
 * round the pins. Shake is called from that sequence and uses the sprite found in Start to tell
 * whether the landing can be seen.
 */
#include "gameplay/world/AutoMovingTrap.h"

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/world/AutoMovingPlatform.h"

namespace game {

ENG_REGISTER_COMPONENT(AutoMovingTrap, [](eng::Fields<AutoMovingTrap>& f) {
    f("moveSpeed", &AutoMovingTrap::moveSpeed);
    f("rail", &AutoMovingTrap::rail);
    f("pins", &AutoMovingTrap::pins);
    f("trap", &AutoMovingTrap::trap);
    f("shakeProfile", &AutoMovingTrap::shakeProfile);
});

void AutoMovingTrap::Start() {
    eng::GameObject* moving = trap.Get();
    std::vector<eng::Vector3> points;
    for (const auto& pin : pins)
        if (eng::GameObject* p = pin.Get()) points.push_back(p->transform().position());
    if (!moving || points.empty()) {
        eng::Log::Warning("Jumping trap {}: needs a trap and at least one pin", name());
        return;
    }
    sprite = moving->GetComponentInChildren<eng::SpriteRenderer>();
    // Repeating the first point closes the drawn rail; the jumps use points without the repeat.
    std::vector<eng::Vector3> loop = points;
    loop.push_back(points.front());
    DrawRail(rail.Get(), loop);
    moving->transform().SetPosition(points.front());
    sequence = eng::Tween::NewSequence();
    const size_t n = points.size();
    // With three pins i runs 1, 2, 3 and i % n gives 1, 2, 0, so the last jump lands on the
    // starting pin and Restart begins without a snap.
    for (size_t i = 1; i <= n; ++i) {
        sequence.Append(eng::Tween::Move(moving->transform(), points[i % n], kJumpSeconds).SetEase(eng::Ease::InQuad));
        sequence.AppendCallback([this] { Shake(); });
        sequence.AppendInterval(kRestSeconds);
    }
    // The callbacks capture this, so the sequence is tied to the component.
    sequence.SetTarget(this);
    sequence.SetLoops(-1, eng::LoopType::Restart);
}

void AutoMovingTrap::Shake() {
    const eng::SpriteRenderer* picture = sprite.Get();
    if (!picture || !picture->isVisible()) return;
    if (GameManager* level = GameManager::Instance.Get()) level->PlayCameraShake(shakeProfile);
}

} // namespace game
