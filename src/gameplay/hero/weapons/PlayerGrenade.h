#pragma once
// The hero's grenade thrower, on the hero body: throws the one grenade toward the facing side on a
// cooldown (the HUD's grenade button or the L key held) and reports the cooldown to the HUD. The damage
// grows with the played hero's upgrade levels.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class PlayerStats;

class PlayerGrenade : public eng::Component {
    ENG_COMPONENT(PlayerGrenade)
public:
    // Damage = (damage, HP and skill upgrade levels added) x 30 + 100.
    static constexpr int kDmgPerUpgradeLevel = 30;
    static constexpr int kBaseDmg = 100;
    // The grenade leaves this far above the thrower's feet, thrown at about 26.6 degrees above level.
    static constexpr float kThrowHeight = 0.6f;
    static constexpr float kThrowLift = 0.5f;

    int grenadeDmg = 0;
    float grenadeCooldown = 5; // editor: seconds
    float throwForce = 12;     // editor
    float grenadeCooldownTimer = 0;
    eng::Handle<eng::GameObject> grenade; // editor: the one grenade, under the hero until start
    eng::Handle<eng::Rigidbody2D> grenadeR2D;
    eng::Vector3 dir;
    bool isBlockMovement = false;

    // The HUD's grenade button: a throw, when it is ready.
    void OnButtonGrenade();
    void OnDebuffMovement(bool _isBlockMovement) { isBlockMovement = _isBlockMovement; }
    // The damage of a hero's grenade from its upgrade levels.
    static int GrenadeDamageOf(int heroId);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Throw();
    bool Refused() const;

    // The hero the level plays, noted before the level's set-up clears a hero trial from the profile.
    int playedHero_ = -1;
};

} // namespace game
