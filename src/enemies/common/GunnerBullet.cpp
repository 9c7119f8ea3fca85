#include "enemies/common/GunnerBullet.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(GunnerBullet, [](eng::Fields<GunnerBullet>& f) {
    EnemyBullet::ReflectBullet(f);
    f("speed", &GunnerBullet::speed);
    f("arcHeight", &GunnerBullet::arcHeight);
});

namespace {
// Start and target closer than this in x make a vertical shot, which flies straight.
constexpr float kVerticalShot = 1e-4f;
} // namespace

eng::Quaternion GunnerBullet::LookAt2D(eng::Vector2 forward) {
    return eng::Quaternion::Euler(0, 0, std::atan2(forward.y, forward.x) * eng::kRad2Deg);
}

void GunnerBullet::OnEnable() {
    if (auto* trail = GetComponentInChildren<eng::TrailRenderer>(true)) trail->Clear();
}

eng::Vector3 GunnerBullet::ArcStep(eng::Vector3 current, float dt) const {
    const float x0 = startPos.x, y0 = startPos.y;
    const float x1 = targetPos.x, y1 = targetPos.y;
    const float span = x1 - x0;
    if (std::abs(span) < kVerticalShot) {
        // Straight up or down: the arc has no width, so the shell goes straight to its target.
        const float y = eng::MoveTowards(current.y, y1, speed * std::abs(y1 - y0) * dt);
        return {x1, y, current.z};
    }
    const float x = eng::MoveTowards(current.x, x1, speed * std::abs(span) * dt);
    const float t = (x - x0) / span;
    const float base = y0 + (y1 - y0) * eng::Clamp01(t);
    const float arc = arcHeight * (x - x0) * (x - x1) / (-0.25f * span * span);
    return {x, base + arc, current.z};
}

void GunnerBullet::Update() {
    targetPos = target;
    const eng::Vector3 current = transform().position();
    nextPos = ArcStep(current, eng::Time::deltaTime());
    const eng::Vector3 d = nextPos - current;
    if (d.x != 0 || d.y != 0) transform().SetRotation(LookAt2D({d.x, d.y}));
    transform().SetPosition(nextPos);
}

} // namespace game
