#pragma once
// A shell that bursts at its first contact and hurts every enemy within its blast radius (destroyable
// objects are not hurt by the blast, not even the one it touched).
#include <array>
#include <span>

#include "engine/physics/LayerMask.h"
#include "gameplay/hero/projectiles/Bullet.h"

namespace game {

class BulletAOE : public Bullet {
    ENG_COMPONENT(BulletAOE)
public:
    // A blast finds at most this many colliders.
    static constexpr int kMaxBlastColliders = 10;

    float AOE = 2;           // editor: blast radius
    eng::LayerMask dmgLayer; // editor
    std::array<eng::Collider*, kMaxBlastColliders> colliders{};

    void Start() override;
    void OnTriggerEnter2D(eng::Collider& other) override;

    template <class T> static void ReflectAOE(eng::Fields<T>& f) {
        ReflectBullet(f);
        f("AOE", static_cast<float T::*>(&BulletAOE::AOE));
        f("dmgLayer", static_cast<eng::LayerMask T::*>(&BulletAOE::dmgLayer));
    }
};

// Collects up to `found.size()` colliders on `layers` within `radius` of `center` into `found` and hurts
// each one tagged "Enemy" once per collider. Receivers are looked up again before each hit, so an enemy
// that an earlier hit of the same blast destroyed is passed over.
void HurtEnemiesInCircle(eng::Vector3 center, float radius, int layers, std::span<eng::Collider*> found, int dmg,
                         bool grenade);

} // namespace game
