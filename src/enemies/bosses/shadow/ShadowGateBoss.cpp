/*
 * A timed turret that fires a volley of up to three meteors, one from each spawn point, whenever
 * its countdown runs out. Setup loads its values and restarts the countdown; closing shrinks it
 * and then switches it off.
 */
#include "enemies/bosses/shadow/ShadowGateBoss.h"

#include <array>

#include "enemies/bosses/shadow/ShadowBullet.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace game {

ENG_REGISTER_COMPONENT(ShadowGateBoss, [](eng::Fields<ShadowGateBoss>& f) {
    f("objectPooler", &ShadowGateBoss::objectPooler);
    f("bulletSpawnPoint", &ShadowGateBoss::bulletSpawnPoint);
    f("bulletSpawnPoint2", &ShadowGateBoss::bulletSpawnPoint2);
    f("bulletSpawnPoint3", &ShadowGateBoss::bulletSpawnPoint3);
    f("dmg", &ShadowGateBoss::dmg);
    f("attackSpeed", &ShadowGateBoss::attackSpeed);
    f("bulletSpeed", &ShadowGateBoss::bulletSpeed);
    f("magazine", &ShadowGateBoss::magazine);
    f("countdown", &ShadowGateBoss::countdown);
});

void ShadowGateBoss::Setup(float _dmg, float _attackSpeed, float _bulletSpeed, int _magazine) {
    dmg = _dmg;
    attackSpeed = _attackSpeed;
    bulletSpeed = _bulletSpeed;
    magazine = _magazine;
    // The first volley comes after a full interval. attackSpeed is a time in seconds, so a larger
    // value means slower fire.
    countdown = attackSpeed;
    isEnable = true;
}

void ShadowGateBoss::OnDestroySeft(float duration) {
    // The callback runs after the shrinking, when the gate may already be gone, so it holds a
    // handle instead of a pointer.
    eng::Handle<eng::GameObject> self(&gameObject());
    eng::Tween::Scale(transform(), 0.0f, duration).SetTarget(&gameObject()).OnComplete([self] {
        if (eng::GameObject* go = self.Get()) go->SetActive(false);
    });
}

void ShadowGateBoss::Update() {
    countdown -= eng::Time::deltaTime();
    if (countdown >= 0) return;
    Shoot();
    // Restarted even when Shoot found no hero or pool, so the next try comes a full interval
    // later, not on the next frame.
    countdown = attackSpeed;
}

void ShadowGateBoss::Shoot() {
    ObjectPooler* pool = objectPooler.Get();
    // One aim serves the whole volley, so the meteors converge on the same point.
    const std::optional<eng::Vector3> aim = ShadowBullet::AimPoint();
    if (!pool || !aim) return;
    const std::array<const eng::GameObject*, 3> points = {bulletSpawnPoint.Get(), bulletSpawnPoint2.Get(),
                                                          bulletSpawnPoint3.Get()};
    for (size_t i = 0; i < points.size(); ++i) {
        // A missing spawn point is skipped before the pool is asked, and the other points still
        // fire.
        eng::GameObject* meteor = points[i] ? pool->GetPooledObject(kMeteorTag) : nullptr;
        if (!meteor) continue;
        if (auto* shot = meteor->GetComponent<ShadowBullet>()) {
            shot->speed = bulletSpeed;
            shot->index = static_cast<int>(i) + 1;
        }
        if (!ShadowBullet::Launch(*meteor, points[i]->transform().position(), *aim, static_cast<int>(dmg), bulletSpeed))
            continue;
        // Out of the portal: from nothing to its own size.
        eng::Transform& t = meteor->transform();
        // Read after Launch, which has restored the full size; read earlier, it could be the small
        // scale of an interrupted growth.
        const float s = t.localScale().x;
        t.SetLocalScale({0, 0, 0});
        eng::Tween::Scale(t, eng::Vector3{s, s, s}, kGrowSeconds);
    }
}

} // namespace game
