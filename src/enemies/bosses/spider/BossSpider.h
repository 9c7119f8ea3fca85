#pragma once
// The spider boss walks after the hero and fights in pairs of turns followed by a rest, and only while it
// rests do the hero's hits count. Its first phase pairs a straight shot with a fan of three bullets aimed
// where the hero stood; its second pairs the fan with a volley of rockets lobbed at random points in
// front of it (each landing place marked on the ground), which burst near the top of their arcs into six
// pellets. A hit during a rest that changes the phase makes the next turn the second of the new pair.
#include "enemies/bosses/BossBase.h"

namespace game {

class SpiderBossState;
class SpiderBullet;

// Where the spider is in its cycle: resting (hits count, the rest timer runs) or hunting (walking and
// taking its turns).
enum class SpiderPace { Resting = 0, Hunting = 1 };

class BossSpider : public BossBase {
    ENG_COMPONENT(BossSpider)
public:
    static constexpr const char* kMarkerTag = "SpiderTarget";
    // Rockets land 3 to 20 units in front of the spider, at this world height.
    static constexpr float kLandingNear = 3;
    static constexpr float kLandingFar = 20;
    static constexpr float kLandingHeight = -3;
    // The fan aims this far above where the hero stood.
    static constexpr float kFanAimHeight = 1;
    static constexpr float kMarkerBelowCenter = 1;

    // ---- designer values
    Skill NormalAttackData;
    float NormalAttackSpeedBullet = 0;
    float NormalAttackMagazine = 0; // bullets per straight shot, rounded up
    float FirstSpeedBullet = 0;
    float FirstRecoil = 0; // degrees between neighbouring fan bullets
    float SecondSpeedBullet = 0;
    float RestDuration = 0;
    eng::Handle<eng::GameObject> bulletSpawnPoint1, bulletSpawnPoint2, bulletSpawnPoint3, bulletSpawnPoint4;
    eng::Handle<eng::GameObject> targetCenter;

    // ---- the fight as it runs
    SpiderPace pace = SpiderPace::Resting; // it counts as resting until its first active frame
    float restTime = 0;                    // of the rest under way
    const Skill* currentSkill1 = &NormalAttackData; // the pair's first turn
    const Skill* currentSkill2 = &FirstSkillData;   // the pair's second turn
    eng::Vector3 lockedTarget;                      // the hero's position as the last turn began
    int skill2Count = 0;                            // rockets of the volley so far
    float footstepInterval = 0.35f;
    float footstepIntervalTimer = 0;

    bool isResting() const { return pace == SpiderPace::Resting; }
    // Bullets one straight shot fires.
    static int MagazineCount(float magazine);
    // The fan bullet k (-1, 0, 1): from `from` toward `aim`, turned by k x recoil degrees; zero when the
    // two points are (all but) the same.
    static eng::Vector3 FanDirection(eng::Vector3 from, eng::Vector3 aim, int k, float recoil);

    void NormalAttack();
    void FirstSkill();
    void SecondSkill(int index);
    void StartResting();

    void FindTarget() override;
    eng::Routine SetAttack() override;
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;
    void SetDead() override;
    void Attack() override;
    eng::Routine Intro() override;
    // Footsteps, then the chase.
    void MoveToTarget() override;
    void OnEnable() override { BeginEntrance(); }
    void Start() override;
    void Update() override;

private:
    // The turn's animation for a skill record.
    eng::AnimationRef AnimationFor(const Skill* skill, const eng::AnimationRef& otherwise) const;
    // A shot from the pool, still inactive, at a spawn point with its trail cleared; nullptr when the pool
    // is dry.
    SpiderBullet* TakeShot(const eng::GameObject* spawn) const;
};

} // namespace game
