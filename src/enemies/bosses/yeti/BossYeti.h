#pragma once
// The yeti drops into the arena from above the top right of the view and alternates a shell thrown at
// the ground under the hero with a melee blow, counting every attack it makes. When the skill of its
// phase is ready it takes the place of the next attack: in the first phase a spread of shells landing in
// a row around the hero, in the second a run into the nearer side of the view and a sweep across to the
// other, dropping shells below it; the third phase's record only changes the attack range.
#include "enemies/bosses/BossBase.h"

namespace game {

class YetiBullet;

class BossYeti : public BossBase {
    ENG_COMPONENT(BossYeti)
public:
    static constexpr const char* kShellTag = "EnemyBullet";
    // The entrance: from this far right of and above the view's top-right corner, to this far left of it
    // (far enough in that the yeti comes down clear of a room's wall at the edge of the view, in sight).
    static constexpr float kJumpStartX = 3;
    static constexpr float kJumpStartY = 1;
    static constexpr float kJumpLandingX = -4;
    // Aiming shells: the ray down from the aim point.
    static constexpr float kGroundProbe = 10;
    // The spread: shells this far apart, landing at this world height.
    static constexpr float kSpreadStep = 3;
    static constexpr float kSpreadHeight = -3;
    // The run and sweep: how near the edge point counts as there, and the pauses.
    static constexpr float kEdgeReached = 1.5f;
    static constexpr float kPauseAtCorner = 0.75f;
    static constexpr float kPauseAfterSweep = 0.5f;
    // A run held up by a wall gives up after this many times the time it should take, plus the slack.
    static constexpr float kBlockedRunFactor = 2;
    static constexpr float kBlockedRunSlack = 1;

    // ---- designer values
    int specialAttackDmg = 0;
    float specialAttackRange = 0;
    int shellDmg = 0; // each thrown and swept shell
    eng::LayerMask groundMask;
    eng::Handle<eng::GameObject> skill1SpawnPoint, skill2SpawnPoint;
    float FirstMagazine = 0;
    float skill2Speed = 0, skill2RunSpeed = 0;
    int SecondMagazine = 0;

    // ---- the fight as it runs
    int attackCount = 0; // attacks started; even: the next ordinary one is the throw, odd: the blow
    eng::Vector3 lockedTarget;

    using EnemyBase::MoveToTarget;
    // Runs toward `target` at `speed` (horizontal velocity; the vertical one kept).
    virtual void MoveToTarget(eng::Vector3 target, float speed);

    void NormalAttack();
    void SpecialAttack();
    void FirstSkill();
    void Shoot();
    // The run into the nearer side, the pause, the sweep across and the pauses after it.
    eng::Routine PlaySecondSkill();
    // Runs to the nearer (or farther) edge point at the boss's height; gives up when held up too long.
    eng::Routine RunToEdge(bool nearer, float speed);
    // The ground below a point: false when the ray meets nothing.
    bool GroundBelow(eng::Vector2 from, eng::Vector2& point) const;

    void OnEnable() override { BeginEntrance(); }
    void Update() override;
    eng::Routine SetAttack() override;
    void Attack() override;
    eng::Routine Intro() override;

private:
    // A shell from the pool, placed at `from` with its trail cleared; nullptr when the pool is dry.
    YetiBullet* TakeShell(const eng::Handle<eng::GameObject>& from);
    float EdgeX(bool right) const;
};

} // namespace game
