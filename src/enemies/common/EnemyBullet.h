#pragma once
// The base of every enemy projectile: a pooled object with a trigger collider (and usually a 2D body)
// that the shooter loads with its damage, places and sets moving. Any trigger contact the physics
// reports explodes it and sends it back to its pool; a contact with the hero also hits the hero.
// Which layers it touches is up to the projectile object's layer.
#include "engine/camera/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class EnemyBullet : public eng::Component {
    ENG_COMPONENT(EnemyBullet)
public:
    // The pool tags enemies keep their projectiles under.
    static constexpr const char* kPoolTag = "EnemyBullet";
    static constexpr const char* kPoolTag2 = "EnemyBullet2";
    // What a projectile hands to the hero's hit.
    static constexpr int kKnockback = 1;

    int dmg = 0;                                    // written by the shooter before each shot
    eng::Handle<eng::ParticleSystem> bulletExplode; // editor: the hit effect, left in the world
    eng::ShakePresetRef shakeProfile;               // editor, optional
    bool rotateForward = false;                     // editor: turn along the motion
    eng::Vector3 lastPos;

    void OnBecameInvisible() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider& other) override;
    void PlayExplodeFx();
    void Start() override;

    // The projectile's right axis along a direction in the plane (zero leaves it as it is).
    static void SetRightAxis(eng::Transform& t, eng::Vector3 direction);

    template <class T> static void ReflectBullet(eng::Fields<T>& f) {
        f("bulletExplode", static_cast<eng::Handle<eng::ParticleSystem> T::*>(&EnemyBullet::bulletExplode));
        f("shakeProfile", static_cast<eng::ShakePresetRef T::*>(&EnemyBullet::shakeProfile));
        f("rotateForward", static_cast<bool T::*>(&EnemyBullet::rotateForward));
    }
};

} // namespace game
