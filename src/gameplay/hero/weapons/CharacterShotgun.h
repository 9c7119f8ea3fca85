#pragma once
// The shotgun: three pellets fanned at -recoil, 0 and +recoil degrees for one round of the magazine; the
// skill heals a share of the hero's maximum HP.
#include "gameplay/hero/weapons/Character.h"

namespace game {

class CharacterShotgun : public Character {
    ENG_COMPONENT(CharacterShotgun)
public:
    eng::Handle<ObjectPooler> objectPooler;
    float bulletSpeed = 30;                  // editor
    eng::Handle<eng::ParticleSystem> healFX; // editor
    eng::Vector3 dir;

    void Attack() override;
    void Skill() override;
    void Start() override;
};

} // namespace game
