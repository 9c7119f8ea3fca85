#pragma once
// The rifle: the common shot; its skill fires twice as fast without using ammunition for a while.
#include "gameplay/hero/weapons/Character.h"

namespace game {

class CharacterAK : public Character {
    ENG_COMPONENT(CharacterAK)
public:
    eng::Handle<ObjectPooler> objectPooler;
    float bulletSpeed = 30; // editor
    eng::Vector3 dir;
    float originShootRate = 0;
    float buffTimer = 0;
    eng::Handle<eng::ParticleSystem> spdBuffFX; // editor

    void Attack() override;
    void Skill() override;
    void Start() override;
    void Update() override;
};

} // namespace game
