#pragma once
// The sniper rifle: the common shot; the skill fires one fast special round whose damage is the skill
// strength.
#include "gameplay/hero/weapons/Character.h"

namespace game {

class CharacterSniper : public Character {
    ENG_COMPONENT(CharacterSniper)
public:
    // The special round flies this much faster than an ordinary one.
    static constexpr float kSpecialSpeedFactor = 1.5f;

    eng::Handle<ObjectPooler> objectPooler;
    float bulletSpeed = 40; // editor
    eng::Vector3 dir;

    void Attack() override;
    void Skill() override;
    void Start() override;
};

} // namespace game
