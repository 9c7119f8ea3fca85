#pragma once
// The train walks after the hero and hits in melee. In its second phase, whenever its skill is ready, it
// runs to the bottom corner of the view on its own side, charges across to the other and there throws a
// volley of fire shells onto the hero's surroundings. In its third it alternates that charge with a
// series of jumps: up above the top of the view, a marker on the hero's spot, a drop onto it. The charge,
// the next jump of a series and the end of the charge's attack come as delayed calls by name.
//
// A wall short of a corner (a room's wall at the edge of the view) counts as that corner, so the charge
// turns or ends there; a charge held up longer still ends after a bounded time, its velocity is reset when
// it ends, and a charge never starts while a jump series is under way, so the two never drive the train
// at once.
#include "enemies/bosses/BossBase.h"
#include "enemies/bosses/HeldUpWatch.h"

namespace game {

class TrainBossState;

class BossTrain : public BossBase {
    ENG_COMPONENT(BossTrain)
public:
    static constexpr const char* kShellTag = "EnemyBullet";
    static constexpr const char* kMarkerTag = "SpiderTarget";
    static constexpr float kChargeDelay = 1;
    static constexpr float kShellDrop = 1;   // shells land this far below the train's height
    static constexpr float kHoverAbove = 3;  // above the top of the view
    // A charge gives up after this many times the time it should take, plus the slack.
    static constexpr float kBlockedChargeFactor = 2;
    static constexpr float kBlockedChargeSlack = 1;

    // ---- designer values
    eng::Handle<eng::GameObject> bulletSpawnPoint2;
    float FirstSpeedMoveToCorner = 0, FirstSpeedGore = 0;
    int FirstAttackRange = 0, FirstMagazine = 0;
    float FirstBulletDuration = 0, FirstBulletRecoil = 0;
    float SecondWaitingDuration = 0, SecondDurationJump = 0, SecondDelaybetweenUseSecondSkill = 0;
    float SecondAttackRange = 0;
    int SecondLimitTurn = 0;

    // ---- the fight as it runs
    const Skill* currentSkill1 = nullptr;
    const Skill* currentSkill2 = nullptr;
    float currentAttackRange = 0;
    eng::Vector3 bottomLeftCorner, bottomRightCorner;
    float playerY = 0;
    float footstepInterval = 0.35f;
    float footstepIntervalTimer = 0;
    int FirstSkillPhase = 0; // 1: to the near corner, 2: across
    int secondSkillTurnNum = 0;
    bool jumping = false;    // a jump of a series is in the air
    float chargeTime = 0;    // how long the charge has run
    float chargeLimit = 0;   // when a held-up charge gives up
    HeldUpWatch heldUp;      // the charge getting nowhere

    BossPhase CurrentPhase() const { return currentPhase; }
    void SetCurrentPhase(BossPhase phase);
    void SetCurrentSkill(const Skill* skill);
    bool IsFirstSkill() const { return isFirstSkill_; }
    void SetIsFirstSkill(bool value);

    eng::Routine SetNormalAttack();
    void NormalAttack();
    // The charge, begun 1 s after its turn chose it.
    void FirstSkill();
    // One jump of a series.
    void SecondSkill();
    void ThrowFire();
    void EndUseSkill1();
    void CalculateDurationFirstSkill();
    eng::Routine YieldLerp(eng::Vector3 start, eng::Vector3 end, float lerpDuration, bool isUp);
    eng::Routine YieldMoveToTarget(float waitDuration, eng::Vector3 start);
    using EnemyBase::Target;
    // The marker on the hero's spot, at the hero's starting height.
    void Target(eng::Vector3 playerPosition);
    // The chase with its footsteps.
    virtual void MoveWithFootsteps();

    void FindTarget() override;
    eng::Routine SetAttack() override;
    bool IsTrap() override { return false; }
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;
    void SetDead() override;
    void Attack() override;
    eng::Routine Intro() override;

    void Start() override;
    void OnEnable() override { BeginEntrance(); }
    void Update() override;
    void FixedUpdate() override;

private:
    TrainBossState* TrainState() const;
    void Halt();
    bool isFirstSkill_ = false;
};

} // namespace game
