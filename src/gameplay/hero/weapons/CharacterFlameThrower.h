#pragma once
// The flamethrower: no bullets. Each shot burns every enemy in a box in front of the muzzle and keeps the
// flames on until the attack is released; the skill throws a fire bomb.
#include <vector>

#include "engine/physics/LayerMask.h"
#include "gameplay/hero/weapons/Character.h"

namespace game {

class CharacterFlameThrower : public Character {
    ENG_COMPONENT(CharacterFlameThrower)
public:
    // The box cast keeps at most this many hits.
    static constexpr int kMaxFlameHits = 10;

    eng::Handle<eng::ParticleSystem> flameFX; // editor: its own emission and that of its children
    eng::Vector3 dir;
    std::vector<float> originEmissionRates;
    std::vector<eng::Handle<eng::ParticleSystem>> emissionModules;
    float attackCastDistance = 3;      // editor
    eng::Vector2 attackCastSize{1, 1}; // editor
    eng::LayerMask attackMask;         // editor
    float throwForce = 10;             // editor: the fire bomb's throw
    eng::Handle<ObjectPooler> objectPooler;

    void Attack() override;
    void Skill() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Every flame's emission back to its stored rate, or to none.
    void SetFlames(bool on);

private:
    void OnButtonUpAttackEvent() { SetFlames(false); }

    EventCallback onButtonUpAttack_;
    bool listening_ = false;
};

} // namespace game
