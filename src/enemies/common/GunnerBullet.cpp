/*
 * Moves the shell along its arc and turns it to face each step. The shooter must write target and
 * startPos before the first Update, since every step is computed from them.
 */
#include "enemies/common/GunnerBullet.h"

#include <cmath>

#include "enemies/common/ArcFlight.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(GunnerBullet, [](eng::Fields<GunnerBullet>& f) {
    EnemyBullet::ReflectBullet(f);
    f("speed", &GunnerBullet::speed);
    f("arcHeight", &GunnerBullet::arcHeight);
});

eng::Quaternion GunnerBullet::LookAt2D(eng::Vector2 forward) {
    return eng::Quaternion::Euler(0, 0, std::atan2(forward.y, forward.x) * eng::kRad2Deg);
}

void GunnerBullet::OnEnable() {
    // Drops the trail left from the shell's previous flight.
    if (auto* trail = GetComponentInChildren<eng::TrailRenderer>(true)) trail->Clear();
}

eng::Vector3 GunnerBullet::ArcStep(eng::Vector3 current, float dt) const {
    return ArcFlightStep(startPos, targetPos, current, speed, arcHeight, dt);
}

void GunnerBullet::Update() {
    targetPos = target;
    const eng::Vector3 current = transform().position();
    nextPos = ArcStep(current, eng::Time::deltaTime());
    const eng::Vector3 d = nextPos - current;
    // A step of zero has no direction, so a shell at rest keeps its last angle instead of snapping
    // to 0 degrees.
    if (d.x != 0 || d.y != 0) transform().SetRotation(LookAt2D({d.x, d.y}));
    transform().SetPosition(nextPos);
}

} // namespace game
