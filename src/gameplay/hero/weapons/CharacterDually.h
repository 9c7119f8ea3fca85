#pragma once
// The dual pistols: the common shot; the skill doubles the damage of every shot for a while.
#include "gameplay/hero/weapons/Character.h"

namespace game {

class CharacterDually : public Character {
    ENG_COMPONENT(CharacterDually)
public:
    eng::Handle<ObjectPooler> objectPooler;
    float bulletSpeed = 30; // editor
    eng::Vector3 dir;
    eng::Handle<eng::ParticleSystem> dmgFX; // editor
    float buffTimer = 0;

    void Attack() override;
    void Skill() override;
    void Start() override;
    void Update() override;
};

} // namespace game
