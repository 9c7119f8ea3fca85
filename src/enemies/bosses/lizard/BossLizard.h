#pragma once
// The lizard jumps into the arena along an arc from beyond the right edge of the view and fights on foot:
// melee hits; in the first phase a jump that ends in a slam around its body, which hurts and burns the
// hero and shakes the ground; in the second a charged fire line laid in front of it; in the third melee
// only. Its death counts as a boss kill like any other boss's.
#include "enemies/bosses/WalkInBoss.h"

namespace game {

class BossLizard : public WalkInBoss {
    ENG_COMPONENT(BossLizard)
public:
    static constexpr const char* kFireLineTag = "BossLizardFireLine";
    // The entrance: from this far right of the view's right edge to this far left of it.
    static constexpr float kJumpStartOffset = 2;
    static constexpr float kJumpLandingOffset = 5;
    static constexpr float kLandedFxSeconds = 1;
    static constexpr float kCorpseSeconds = 10;
    static constexpr float kBurnInterval = 0.5f;

    // ---- designer values
    eng::ShakePresetRef landingShakeProfile;
    eng::Handle<eng::GameObject> landedFx; // ground effect, left in the world
    float firstSkillBurnDmg = 0;
    float firstSkillBurnDuration = 0;
    float secondSkillBurnDmg = 0;
    float secondSkillBurnDuration = 0;
    float seconSkillChargingTime = 0;
    float seconSkillCastTime = 0;
    eng::Vector2 jumpForce; // world axes, applied once as the slam jump starts

    bool HasSkill(BossPhase phase) const override { return phase != BossPhase::Phase3; }
    void NormalAttack() override;
    // The slam: the box around the body, the landing, then the hit and burn on the hero.
    void FirstSkill() override;
    // The fire line, placed at the spawn point facing forward.
    void SecondSkill() override;
    // The landing: sound, shake and the ground effect under the lizard for a second.
    eng::Routine LandedFx();
    // Where the ray straight down from the lizard meets something other than the lizard; false on none.
    bool GroundBelow(eng::Vector2& point) const;

    void Awake() override;
    eng::Routine SetAttack() override;
    eng::Routine Intro() override;
    void SetDead() override;
};

} // namespace game
