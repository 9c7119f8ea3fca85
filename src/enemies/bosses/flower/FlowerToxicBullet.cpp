/*
 * Moves the bullet by setting its position, without physics velocity. Update homes while the time
 * since OnEnable is under followingTime and the target exists, then flies along the heading the
 * homing left behind.
 */
#include "enemies/bosses/flower/FlowerToxicBullet.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

ENG_REGISTER_COMPONENT(FlowerToxicBullet, [](eng::Fields<FlowerToxicBullet>& f) {
    BossBullet::ReflectBossBullet(f);
    f("followingTime", &FlowerToxicBullet::followingTime);
    f("moveSpeed", &FlowerToxicBullet::moveSpeed);
    f("accelerateFactor", &FlowerToxicBullet::accelerateFactor);
});

eng::Vector3 FlowerToxicBullet::AimPoint(const eng::GameObject& target) {
    if (const auto* collider = target.GetComponentInChildren<eng::Collider>()) {
        const eng::Vector2 c = collider->bounds().Center();
        return {c.x, c.y, 0};
    }
    return target.transform().position();
}

// Restarts the homing time at each activation, as a pooled bullet is used again.
void FlowerToxicBullet::OnEnable() { startTime = static_cast<float>(eng::Time::time()); }

void FlowerToxicBullet::Update() {
    eng::Transform& t = transform();
    const eng::Vector3 p = t.position();
    const float dt = eng::Time::deltaTime();
    const eng::GameObject* aimed = target.Get();
    if (aimed && static_cast<float>(eng::Time::time()) - startTime < followingTime) {
        // Homing: never past the aim point.
        const eng::Vector3 aim = AimPoint(*aimed);
        const eng::Vector3 gap = aim - p;
        const float length = gap.Magnitude();
        const float step = moveSpeed * dt;
        // At speed 10 and a 0.02 s frame the step is 0.2: a gap of 0.15 lands on the aim point.
        // This also keeps a zero gap out of the division.
        t.SetPosition(length <= step ? aim : p + gap * (step / length));
        SetRightAxis(t, aim - t.position());
        return;
    }
    t.SetPosition(p + t.right().Normalized() * (moveSpeed * dt * accelerateFactor));
}

} // namespace game
