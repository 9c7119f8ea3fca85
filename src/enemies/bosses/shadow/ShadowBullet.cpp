/*
 * Turns a pooled object into a projectile flying in a straight line. Callers take the aim from
 * AimPoint and pass it to Launch, which rejects a useless direction before touching the meteor,
 * then resets what its last flight left behind.
 */
#include "enemies/bosses/shadow/ShadowBullet.h"

#include "core/audio/AudioManager.h"
#include "enemies/common/EnemyBase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace game {

ENG_REGISTER_COMPONENT(ShadowBullet, [](eng::Fields<ShadowBullet>& f) {
    BossBullet::ReflectBossBullet(f);
    f("trailRenderer", &ShadowBullet::trailRenderer);
    f("trailRenderer2", &ShadowBullet::trailRenderer2);
});

std::optional<eng::Vector3> ShadowBullet::AimPoint() {
    eng::GameObject* hero = EnemyBase::Hero();
    const eng::Collider* body = hero ? hero->GetComponent<eng::Collider>() : nullptr;
    if (!body) return std::nullopt;
    const eng::Vector2 c = body->bounds().Center();
    return eng::Vector3{c.x, c.y, 0};
}

bool ShadowBullet::Launch(eng::GameObject& meteor, eng::Vector3 from, eng::Vector3 aim, int damage, float velocity) {
    eng::Vector3 v = aim - from;
    // Depth is dropped so that it cannot slow the flight: an aim 3 right and 4 up gives the
    // direction (0.6, 0.8), and at speed 10 the velocity (6, 8).
    v.z = 0;
    if (v.Magnitude() < kMinAim) return false;
    v = v.Normalized();
    meteor.SetActive(true);
    meteor.transform().SetPosition(from);
    auto* shot = meteor.GetComponent<ShadowBullet>();
    // A meteor recalled while it grew out of the gate comes back whole.
    eng::Tween::KillTarget(meteor.transform());
    if (shot) {
        // The growth tween has to be stopped first, or it would go on overwriting this size.
        meteor.transform().SetLocalScale(shot->restScale);
        // Cleared after the move, so no streak is drawn from the meteor's previous place.
        if (eng::TrailRenderer* t = shot->trailRenderer.Get()) t->Clear();
        if (eng::TrailRenderer* t = shot->trailRenderer2.Get()) t->Clear();
        shot->dmg = damage;
    }
    SetRightAxis(meteor.transform(), v);
    if (auto* body = meteor.GetComponent<eng::Rigidbody2D>()) body->SetVelocity({v.x * velocity, v.y * velocity});
    AudioManager::Instance().PlaySound2D("ShadowMeteorSpawn", 1);
    return true;
}

} // namespace game
