#pragma once
// The base of every boss: an enemy that makes an entrance during which it cannot be hit, fights in up to
// three phases chosen by its remaining hit points, alternates its normal attack with the current phase's
// skill whenever that skill's cooldown has passed, and at death gives no gold: it posts the boss kill and
// the kill, and its animation controller plays the dead animation and removes the body or walks it out.
//
// The fields every boss shares live here under their designer names (the skill records, the melee box,
// its own pool and spawn point); each boss says which of them it reads.
#include <string>

#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/BossPhase.h"
#include "enemies/common/EnemyBase.h"
#include "enemies/common/Skill.h"
#include "engine/camera/CameraShake.h"

namespace game {

class BossState;
class PlayerStats;

class BossBase : public EnemyBase {
public:
    // The walk-in: the boss appears this far right of the view's right edge and walks to this far left of it.
    static constexpr float kEntranceStartOffset = 2;
    static constexpr float kEntranceTargetOffset = 5;
    static constexpr float kEntranceSoundDelay = 0.2f;
    // Beyond this (three-dimensional) distance from the hero a boss does nothing.
    static constexpr float kActivityCap = 30;
    // What a melee hit hands to the hero's hit.
    static constexpr int kMeleeKnockback = 2;
    static constexpr const char* kMeleeSound = "BlueAtk";

    BossBase() { isBoss_ = true; }

    // ---- designer values
    std::string bossDeadSFX;                  // sound group played once at death
    bool isVulnerable = false;                // true: the boss CAN be hit (false through the entrance)
    float FirstPhaseThresholdPercentage = 0;  // share of maxHP below which phase 2 begins
    float SecondPhaseThresholdPercentage = 0; // share of maxHP below which phase 3 begins
    eng::ShakePresetRef introShake;           // optional, played as the entrance starts
    float attackCastDistance = 0;             // sweep length of every box hit
    eng::Vector2 attackCastOffset;            // box origin from the boss
    eng::Vector2 attackCastSize;              // box of the normal attack
    eng::LayerMask attackMask;                // what a box hit can touch
    Skill FirstSkillData, SecondSkillData, ThirdSkillData;
    eng::Vector2 FirstSkillCastSize, SecondSkillCastSize;
    eng::Handle<ObjectPooler> objectPooler; // its own pool
    eng::Handle<eng::GameObject> bulletSpawnPoint;

    // ---- the fight as it runs
    bool isRight = false; // the boss stands right of the hero
    BossStage stage = BossStage::Waiting;
    eng::Handle<BossState> bossState;
    const Skill* currentSkill = &FirstSkillData; // the record of the current phase
    BossPhase currentPhase = BossPhase::Phase1;
    float lastSkillTime = 0; // game time of the last skill turn
    float currentRange = 0;  // attack distance in use

    bool isIntro() const { return stage == BossStage::Entrance; }
    int FirstPhaseThreshold() const {
        return static_cast<int>(FirstPhaseThresholdPercentage * static_cast<float>(maxHP));
    }
    int SecondPhaseThreshold() const {
        return static_cast<int>(SecondPhaseThresholdPercentage * static_cast<float>(maxHP));
    }
    // The phase for a number of hit points: strictly below a threshold moves on.
    static BossPhase PhaseFor(int hp, int firstThreshold, int secondThreshold);
    const Skill& SkillOf(BossPhase phase) const;
    // The current skill's cooldown has passed since the last skill turn.
    bool SkillReady() const;

    int GetCurrentHP() const { return currentHP; }
    // Faces the hero; isRight tells on which side the boss stands.
    void RotateToPlayer();

    // ---- what the base does for every boss
    void set_Dead(bool value) override;
    void SetDead() override;
    void CalculateStat() override {}
    void Attack() override {}
    // The vulnerability gate and the phase chosen by the hit points left.
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;
    void FindTarget() override;
    // The entrance routine.
    virtual eng::Routine Intro() = 0;

    // First run: the first phase's skill, the attack distance, the target.
    void Start() override;
    void OnBecameVisible() override;

    template <class T> static void ReflectBoss(eng::Fields<T>& f);

protected:
    // The enable step of the bosses that make an entrance: the controller, the entrance, spawn protection.
    void BeginEntrance();
    // The walk-in: from just off the view's right edge to a little inside it, moving by game time at
    // moveSpeed and never past its walk target, so it ends at any frame rate; then the boss can be hit.
    eng::Routine WalkIn(float stopDistance, std::string sound, bool shake);
    // The jump-in: from `start`, out of the physics, along the lobbed arc (its fixed speed and height) to
    // within kJumpInArrived of `landing`; then back in the physics (it may drop the rest) and it can be hit.
    eng::Routine JumpIn(eng::Vector3 start, eng::Vector3 landing, std::string sound);
    static constexpr float kJumpInSpeed = 2;
    static constexpr float kJumpInArcHeight = 4;
    static constexpr float kJumpInArrived = 0.5f;
    // The fight begins: the boss acts from now on.
    void BeginFight();
    // True when the frame step has nothing to do: dead, in the entrance, dormant, attacking, no target or
    // the hero too far.
    bool Idle() const;
    // Starts the attack routine when the attack timer has run out (a routine started earlier would end at
    // once, so none is made).
    void TryAttack();
    // Within `range` of `to`: (standing still first when asked) the attack timer runs down and the turn is
    // tried. Out of range the wind-up starts again and false says so, for the kinds that then walk on.
    bool TurnInRange(eng::Vector3 to, float range, bool standStill);
    // The frame step of a boss that chases its chase point and attacks once within range of it: the
    // current skill's range while that skill is ready, its attack range otherwise.
    void ChaseOrAttackInSkillRange();
    // The start of an attack turn: the boss faces the hero and stands with its normal attack chosen. True
    // for a skill turn (the phase's skill ready), whose cooldown starts again now.
    bool BeginTurn(BossState& st);

    // The turn's animation, played and waited out; then the attack ends.
    eng::Routine PlayTurn();
    // A melee blow with its sound: the attack sound, then the box hit (offset turned with the facing).
    void SoundedBoxHit(eng::Vector2 size, int damage) const;
    // A box hit: the box swept forward from the boss, the hero's stats when the first thing it touches is
    // the hero. `mirrored` turns the offset with the facing; otherwise it is taken in world axes.
    PlayerStats* SweepBox(eng::Vector2 size, bool mirrored) const;
    void HitHero(PlayerStats* hero, int damage) const;
    // Both at once: the sweep and its hit.
    void BoxHit(eng::Vector2 size, int damage, bool mirrored) const { HitHero(SweepBox(size, mirrored), damage); }
    // The world point of a viewport point of the main camera; `fallback` without a camera.
    static eng::Vector3 ViewPoint(eng::Vector3 viewport, eng::Vector3 fallback);
    // An inactive object of the boss's pool under `tag`, or nullptr.
    eng::GameObject* TakeFromPool(const char* tag) const;

private:
    void BindHPBar();
    double fightStart_ = 0; // game time the fight began, for the log line at the boss's death
};

template <class T> void BossBase::ReflectBoss(eng::Fields<T>& f) {
    EnemyBase::ReflectEnemy(f);
    auto field = [&f]<class M>(const char* name, M BossBase::*member) { f(name, static_cast<M T::*>(member)); };
    field("bossDeadSFX", &BossBase::bossDeadSFX);
    field("isVulnerable", &BossBase::isVulnerable);
    field("FirstPhaseThresholdPercentage", &BossBase::FirstPhaseThresholdPercentage);
    field("SecondPhaseThresholdPercentage", &BossBase::SecondPhaseThresholdPercentage);
    field("introShake", &BossBase::introShake);
    field("attackCastDistance", &BossBase::attackCastDistance);
    field("attackCastOffset", &BossBase::attackCastOffset);
    field("attackCastSize", &BossBase::attackCastSize);
    field("attackMask", &BossBase::attackMask);
    field("FirstSkillData", &BossBase::FirstSkillData);
    field("SecondSkillData", &BossBase::SecondSkillData);
    field("ThirdSkillData", &BossBase::ThirdSkillData);
    field("FirstSkillCastSize", &BossBase::FirstSkillCastSize);
    field("SecondSkillCastSize", &BossBase::SecondSkillCastSize);
    field("objectPooler", &BossBase::objectPooler);
    field("bulletSpawnPoint", &BossBase::bulletSpawnPoint);
}

} // namespace game
