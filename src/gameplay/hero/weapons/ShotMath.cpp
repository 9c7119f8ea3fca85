/*
 * Provides stateless direction and distance helpers, plus two for showing and hiding effects.
 * Vectors too short to have a direction give zero instead of a division by almost nothing.
 */
#include "gameplay/hero/weapons/ShotMath.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace game::shot {

namespace {
// Directions shorter than this have none.
constexpr float kMinLength = 1e-5f;
} // namespace

eng::Vector3 DirectionOf(eng::Vector3 v) {
    const float length = v.Magnitude();
    return length > kMinLength ? v / length : eng::Vector3::Zero();
}

eng::Vector3 RotateAboutZ(eng::Vector3 v, float degrees) {
    return eng::Quaternion::AngleAxis(degrees, eng::Vector3::Forward()) * v;
}

eng::Vector2 PlanarDirection(eng::Vector3 v) {
    // Dropping z before normalizing keeps the result at unit length: (3, 4, 12) gives (0.6, 0.8).
    const eng::Vector3 d = DirectionOf({v.x, v.y, 0});
    return {d.x, d.y};
}

float PlanarDistance(eng::Vector3 a, eng::Vector3 b) { return eng::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

void PointRightAxis(eng::Transform& t, eng::Vector3 dir) {
    // Without a usable direction the object keeps its rotation, where atan2 of zeros would turn it
    // to 0 degrees.
    if (std::fabs(dir.x) <= kMinLength && std::fabs(dir.y) <= kMinLength) return;
    t.SetRotation(eng::Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * eng::kRad2Deg));
}

void ShowAndPlay(eng::ParticleSystem* fx) {
    if (!fx) return;
    fx->gameObject().SetActive(true);
    fx->Play();
}

void HideAfter(eng::GameObject* fx, float seconds, const eng::Object* owner) {
    if (!fx) return;
    // The delayed call holds a handle, since the effect may be destroyed before the time is up.
    eng::Handle<eng::GameObject> shown(fx);
    eng::Tween::DelayedCall(seconds, [shown] {
        if (eng::GameObject* go = shown.Get()) go->SetActive(false);
    }).SetTarget(owner);
}

} // namespace game::shot
