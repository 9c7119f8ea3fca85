/*
 * Flies three kinds of pooled shot, told apart by bulletType. A straight or fan shot gets its
 * velocity once, in OnEnable, and its body carries it from there; a rocket is moved by hand, with
 * one RocketStep on activation and one per physics step. The fields of the chosen kind must
 * therefore be loaded before the object is activated. A rocket's flight ends in
 * ExplodeIntoSmaller, which sends out the pellets and deactivates it.
 */
#include "enemies/bosses/spider/SpiderBullet.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "enemies/common/ArcFlight.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {
// A rocket this close to its landing point has landed.
constexpr float kLanded = 1e-3f;
} // namespace

ENG_REGISTER_COMPONENT(SpiderBullet, [](eng::Fields<SpiderBullet>& f) {
    BossBullet::ReflectBossBullet(f);
    f("speed", &SpiderBullet::speed);
    f("arcHeight", &SpiderBullet::arcHeight);
});

eng::Rigidbody2D* SpiderBullet::Body() const { return GetComponent<eng::Rigidbody2D>(); }

void SpiderBullet::OnEnable() {
    eng::Rigidbody2D* body = Body();
    // A reused bullet may still carry the speed of its last flight.
    if (body) body->SetVelocity({0, 0});
    switch (bulletType) {
    case SpiderBulletType::Normal: {
        const eng::GameObject* aimed = target.Get();
        if (!aimed) break;
        transform().SetLocalScale({kNormalScale, kNormalScale, kNormalScale});
        // Aims at the middle of the collider's bounds; the transform's position serves only when
        // the hero has no collider.
        const auto* collider = aimed->GetComponentInChildren<eng::Collider>();
        const eng::Vector2 c = collider ? collider->bounds().Center()
                                        : eng::Vector2{aimed->transform().position().x, aimed->transform().position().y};
        const eng::Vector3 line{c.x - startPos.x, c.y - startPos.y, 0};
        SetRightAxis(transform(), line);
        const eng::Vector3 p = transform().position();
        const eng::Vector2 toward = eng::Vector2{c.x - p.x, c.y - p.y}.Normalized();
        if (body) body->SetVelocity(toward * bulletDuration);
        break;
    }
    case SpiderBulletType::FirstSkill:
        transform().SetLocalScale({1, 1, 1});
        SetRightAxis(transform(), direction);
        if (body) body->SetVelocity(eng::Vector2{direction.x, direction.y} * bulletDuration);
        break;
    case SpiderBulletType::SecondSkill: RocketStep(eng::Time::deltaTime()); break;
    }
}

void SpiderBullet::FixedUpdate() {
    if (bulletType == SpiderBulletType::SecondSkill) RocketStep(eng::Time::deltaTime());
}

bool SpiderBullet::RocketStep(float dt) {
    targetPos = skill2Target;
    const eng::Vector3 current = transform().position();
    nextPos = ArcFlightStep(startPos, targetPos, current, speed, arcHeight, dt);
    // Near the top of the arc (it lies at mid-span) the rocket bursts.
    const float span = targetPos.x - startPos.x;
    // With no horizontal span the share below would divide by zero, so such a rocket is left to
    // the landing check.
    if (span != 0) {
        const float t = eng::Clamp01((nextPos.x - startPos.x) / span);
        const float line = startPos.y + (targetPos.y - startPos.y) * t;
        // From height 0 to -3 with an arcHeight of 1, the straight line at mid-span is at -1.5, so
        // the burst comes above -0.6.
        if (nextPos.y > line + arcHeight - kBurstBelowPeak) {
            // nextPos has not been applied yet, so the pellets start from the rocket's position
            // before this step.
            ExplodeIntoSmaller();
            return true;
        }
    }
    const eng::Vector3 d = nextPos - current;
    // A step of zero length has no heading, so the old rotation stays.
    if (d.x != 0 || d.y != 0) transform().SetRotation(LookAt2D({d.x, d.y}));
    transform().SetPosition(nextPos);
    // One whose steps jumped over the burst band bursts where it lands rather than lying there for good.
    if (nextPos.x == targetPos.x && std::abs(nextPos.y - targetPos.y) < kLanded) {
        ExplodeIntoSmaller();
        return true;
    }
    return false;
}

void SpiderBullet::ExplodeIntoSmaller() {
    AudioManager::Instance().PlaySound2D("SpiderRocketExplode", 1);
    const eng::Vector3 p = transform().position();
    ObjectPooler* pool = objectPooler.Get();
    for (int i = 0; i < kPellets; ++i) {
        eng::GameObject* pellet = pool ? pool->GetPooledObject(kPoolTag2) : nullptr;
        if (!pellet) {
            // A missing pellet leaves a gap in the ring; the others keep their angles.
            eng::Log::Error("Projectile null");
            continue;
        }
        pellet->SetActive(true);
        if (auto* bullet = pellet->GetComponent<EnemyBullet>()) bullet->dmg = dmg;
        pellet->transform().SetPosition(p);
        // Sixty degrees times six pellets closes the circle, so this step and kPellets must change
        // together. Pellet 0 flies along +x and pellet 3 along -x.
        const float a = 60.0f * static_cast<float>(i) * eng::kDeg2Rad;
        if (auto* body = pellet->GetComponent<eng::Rigidbody2D>())
            body->SetVelocity({kPelletSpeed * std::cos(a), kPelletSpeed * std::sin(a)});
    }
    gameObject().SetActive(false);
}

} // namespace game
