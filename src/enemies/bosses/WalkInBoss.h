#pragma once
// The bosses that walk in from the right edge of the view and fight on foot: one frame step, entrance and
// attack routine for all of them. A turn plays the normal attack, or the current phase's skill when its
// cooldown has passed and the boss has a skill for that phase; the attack animation's damage event then
// runs the matching attack.
#include "enemies/bosses/BossBase.h"

namespace game {

class WalkInBoss : public BossBase {
public:
    // The walk-in ends this near its walk target.
    static constexpr float kStopDistance = 0.2f;
    static constexpr const char* kIntroSound = "BlueIntro";

    // The skill animation of a phase's turn; empty when the boss has none for that phase (the turn then
    // plays the normal attack and still restarts the skill clock).
    virtual eng::AnimationRef SkillAnimation(BossPhase phase) const;
    // Whether the boss has a skill in a phase.
    virtual bool HasSkill(BossPhase phase) const = 0;
    // Whether the entrance shakes the camera.
    virtual bool ShakesOnEntrance() const { return false; }

    // The normal attack: the sound, then the melee box with the boss's damage.
    virtual void NormalAttack();
    virtual void FirstSkill() {}
    virtual void SecondSkill() {}

    void OnEnable() override { BeginEntrance(); }
    void Update() override;
    eng::Routine SetAttack() override;
    void Attack() override;
    eng::Routine Intro() override;
};

} // namespace game
