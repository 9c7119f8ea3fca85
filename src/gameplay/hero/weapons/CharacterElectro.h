#pragma once
// The electric gun: no bullets. Each shot strikes the current target with a drawn bolt after 0.2 s, and
// jumps on to the listed target nearest to it when that one is within reach; the skill stuns every
// listed target for a while.
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "gameplay/hero/weapons/Character.h"

namespace eng {
class LineRenderer;
}

namespace game {

class ITakeDamage;

class CharacterElectro : public Character {
    ENG_COMPONENT(CharacterElectro)
public:
    // A bolt lasts this long (seconds) before it strikes.
    static constexpr float kStrikeTime = 0.2f;
    // With nothing to strike, the bolt runs this far along the hero's facing.
    static constexpr float kIdleBoltLength = 25;
    // The second target is searched among those nearer than this to the first.
    static constexpr float kSecondarySearch = 999;

    eng::Handle<eng::LineRenderer> electricLine; // editor
    float spreadRange = 5;                       // editor: how far the strike may jump
    eng::Handle<eng::GameObject> primaryTarget;
    eng::Handle<eng::GameObject> secondaryTarget;
    eng::LayerMask ignorePlayerMask; // editor
    bool isFreezing = false;
    eng::Handle<eng::GameObject> freezeTimeFX; // editor: the freeze effect shown over the screen
    eng::Vector3 freezePos{0, 0, 10};

    void Attack() override;
    void Skill() override;

private:
    eng::Routine StrikeEnemy();
    // The receiver on the object that owns an aim point (its parent); null when there is none.
    static ITakeDamage* OwnerReceiver(const eng::GameObject* aimPoint);
};

} // namespace game
