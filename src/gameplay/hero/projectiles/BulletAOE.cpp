/*
 * Bursts a shell once and deals the blast's damage. The first contact that passes the base filter
 * latches `exploded`, plays the effects, deactivates the shell and hands its position to
 * HurtEnemiesInCircle, a free function that keeps no state and works in the caller's buffer.
 * Enemies are hit in the order the overlap query lists them.
 */
#include "gameplay/hero/projectiles/BulletAOE.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "enemies/common/ITakeDamage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"

namespace game {

ENG_REGISTER_COMPONENT(BulletAOE, [](eng::Fields<BulletAOE>& f) { BulletAOE::ReflectAOE(f); });

void HurtEnemiesInCircle(eng::Vector3 center, float radius, int layers, std::span<eng::Collider*> found, int dmg,
                         bool grenade) {
    std::fill(found.begin(), found.end(), nullptr);
    const int n = eng::Physics2D::OverlapCircleNonAlloc({center.x, center.y}, radius, found, layers);
    // A hit may destroy what it hits: hold the colliders by handle while the blast goes round.
    std::array<eng::Handle<eng::Collider>, BulletAOE::kMaxBlastColliders> held;
    // The smaller of both limits: a query result of 14 from a longer buffer would still be cut to
    // the 10 handles.
    const int count = std::min<int>(n, static_cast<int>(held.size()));
    for (int i = 0; i < count; ++i) held[static_cast<size_t>(i)] = found[static_cast<size_t>(i)];
    for (int i = 0; i < count; ++i) {
        eng::Collider* c = held[static_cast<size_t>(i)].Get();
        if (!c || !c->gameObject().CompareTag("Enemy")) continue;
        if (ITakeDamage* receiver = ReceiverOf(*c)) receiver->TakeDmg(dmg, 1, grenade);
    }
}

void BulletAOE::Start() {
    DetachEffect();
    colliders.fill(nullptr);
}

void BulletAOE::OnTriggerEnter2D(eng::Collider& other) {
    if (exploded || !CountsAsContact(other)) return;
    // Set before any damage goes out, so another contact stops at the check above.
    exploded = true;
    PlayImpactAt(other);
    AudioManager::Instance().PlaySound2D("Explosion");
    ShakeCamera();
    Deactivate();
    HurtEnemiesInCircle(transform().position(), AOE, dmgLayer, colliders, dmg, false);
}

} // namespace game
