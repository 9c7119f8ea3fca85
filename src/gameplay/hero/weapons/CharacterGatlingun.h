#pragma once
// The gatling gun: the common shot with a camera shake; the skill enrages the hero so that every hit
// costs only 1 HP for a while.
#include "engine/camera/CameraShake.h"
#include "gameplay/hero/weapons/Character.h"

namespace game {

class CharacterGatlingun : public Character {
    ENG_COMPONENT(CharacterGatlingun)
public:
    eng::Handle<ObjectPooler> objectPooler;
    float bulletSpeed = 30; // editor
    eng::Vector3 dir;
    float originShootRate = 0;
    float enrageTimer = 0;
    eng::Handle<eng::ParticleSystem> shieldFX; // editor
    eng::ShakePresetRef shakeProfile;          // editor

    void Attack() override;
    void Skill() override;
    void Start() override;
    void Update() override;
};

} // namespace game
