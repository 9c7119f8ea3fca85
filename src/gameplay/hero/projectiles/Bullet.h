#pragma once
// The base of every hero projectile: a pooled object that the shooter gives its damage and range, places,
// activates and sends off. It flies by its rigid body, counts the distance it covers, and stops at the
// first thing it touches, hurting it when that is an enemy or a destroyable object. It goes back to its
// pool by deactivating itself: at the hit, past its range, or on leaving the view.
#include "engine/camera/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
class Collider;
} // namespace eng

namespace game {

class ITakeDamage;

class Bullet : public eng::Component {
    ENG_COMPONENT(Bullet)
public:
    // The range a shooter that sets none leaves.
    static constexpr float kDefaultRange = 99;

    int dmg = 0;
    float range = kDefaultRange;
    eng::Handle<eng::ParticleSystem> bulletExplode; // editor: the impact effect
    eng::Vector3 lastPos;
    float distanceTravelled = 0;
    eng::ShakePresetRef shakeProfile; // editor, may be empty
    bool exploded = false;

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnBecameInvisible() override;
    void OnTriggerEnter2D(eng::Collider& other) override;

    // Registers the fields every projectile has, for each projectile type's registration.
    template <class T> static void ReflectBullet(eng::Fields<T>& f) {
        f("dmg", static_cast<int T::*>(&Bullet::dmg));
        f("range", static_cast<float T::*>(&Bullet::range));
        f("bulletExplode", static_cast<eng::Handle<eng::ParticleSystem> T::*>(&Bullet::bulletExplode));
        f("shakeProfile", static_cast<eng::ShakePresetRef T::*>(&Bullet::shakeProfile));
    }

protected:
    // Leaves the impact effect behind where it stands, so it plays where the projectile hit.
    void DetachEffect();
    // Plays the impact effect at the point of `other` nearest to the projectile (z = 0).
    void PlayImpactAt(const eng::Collider& other);
    // Back to the pool.
    void Deactivate();
    // Shakes the level's camera with this projectile's preset, when it has one.
    void ShakeCamera() const;
};

// What a projectile may hit: solid things, and trigger volumes only when they are enemies or destroyable
// objects (checkpoints, rooms and the finish line are triggers that shots pass through).
bool CountsAsContact(const eng::Collider& other);
// True for colliders tagged "Enemy" or "Destroyable".
bool IsEnemyOrDestroyable(const eng::Collider& other);
// The damage receiver on the collider's own object; null when there is none or it has been destroyed.
ITakeDamage* ReceiverOf(const eng::Collider& other);

} // namespace game
