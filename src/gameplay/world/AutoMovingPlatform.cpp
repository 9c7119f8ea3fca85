/*
 * Sets up one endless tween in Start and leaves the motion to it; there is no per-frame code here.
 * DrawRail is a free function that AutoMovingTrap uses too.
 */
#include "gameplay/world/AutoMovingPlatform.h"

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"

namespace game {

ENG_REGISTER_COMPONENT(AutoMovingPlatform, [](eng::Fields<AutoMovingPlatform>& f) {
    // Start divides by moveSpeed, so the range begins above zero.
    f("moveSpeed", &AutoMovingPlatform::moveSpeed, 0.01f, 1000.0f);
    f("rail", &AutoMovingPlatform::rail);
    f("pin1", &AutoMovingPlatform::pin1);
    f("pin2", &AutoMovingPlatform::pin2);
    f("platform", &AutoMovingPlatform::platform);
});

void DrawRail(eng::LineRenderer* rail, const std::vector<eng::Vector3>& points) {
    if (!rail) return;
    rail->useWorldSpace = true;
    rail->SetPositions(points);
}

void AutoMovingPlatform::Start() {
    eng::GameObject* moving = platform.Get();
    eng::GameObject* from = pin1.Get();
    eng::GameObject* to = pin2.Get();
    if (!moving || !from || !to) {
        eng::Log::Warning("Shuttle platform {}: needs a platform and both pins", name());
        return;
    }
    const eng::Vector3 a = from->transform().position();
    const eng::Vector3 b = to->transform().position();
    DrawRail(rail.Get(), {a, b});
    // The tween runs from wherever the platform is, so it has to stand on the first pin before the
    // tween starts. Pins 6 units apart at speed 2 take 3 seconds each way.
    moving->transform().SetPosition(a);
    // Moved in the late pass so that a hero standing on it has already moved with it this frame.
    eng::Tween::Move(moving->transform(), b, eng::Vector3::Distance(a, b) / moveSpeed)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetUpdate(eng::TweenUpdate::Late);
}

} // namespace game
