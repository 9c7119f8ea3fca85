/*
 * Replaces the bomb at its first contact with pooled fire patches thrown in a fan. The contact
 * handler plays the impact and deactivates the bomb, then Burst draws one "PlayerBullet" per
 * angle, gives it the bomb's damage and pushes it off.
 */
#include "gameplay/hero/projectiles/Molly.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/weapons/ShotMath.h"

namespace game {

ENG_REGISTER_COMPONENT(Molly, [](eng::Fields<Molly>& f) {
    Bullet::ReflectBullet(f);
    f("objectPooler", &Molly::objectPooler);
});

void Molly::OnTriggerEnter2D(eng::Collider& other) {
    if (!CountsAsContact(other)) return;
    PlayImpactAt(other);
    Deactivate();
    Burst();
}

void Molly::Burst() {
    if (exploded) return;
    exploded = true;
    AudioManager::Instance().PlaySound2D("Molly");
    ObjectPooler* pool = objectPooler.Get();
    const eng::ParticleSystem* fx = bulletExplode.Get();
    const eng::Vector3 from =
        (fx ? fx->transform().position() : transform().position()) + eng::Vector3{0, kPatchLift, 0};
    // Runs through -40, -30 and so on to 40, both ends included; when the pool gives nothing for
    // an angle, the fan has a gap there.
    for (int a = kFirstPatchAngle; a <= kLastPatchAngle; a += kPatchAngleStep) {
        eng::GameObject* patch = pool ? pool->GetPooledObject("PlayerBullet") : nullptr;
        if (!patch) continue;
        // Damage and place are set before SetActive, so the patch has both when it wakes.
        if (Bullet* b = patch->GetComponent<Bullet>()) b->dmg = dmg;
        patch->transform().SetPosition(from);
        patch->SetActive(true);
        dir = shot::RotateAboutZ(eng::Vector3::Up(), static_cast<float>(a));
        if (auto* body = patch->GetComponent<eng::Rigidbody2D>())
            body->AddForce(eng::Vector2{dir.x, dir.y} * kPatchImpulse, eng::ForceMode2D::Impulse);
    }
}

} // namespace game
