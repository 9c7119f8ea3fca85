#pragma once
// The flower boss stands where it grew and fights by a fixed rotation of turns: homing bullet, root line,
// homing bullet, root line, and every fifth turn of its first phase a charged toxic shot. It heals on a
// timer. Once its hit points first fall into the second phase, its next turn releases the toxic smoke over
// the arena, which poisons and slows the hero wherever it is; from then on it never attacks again and
// heals twice as much, though never above the hit points it had when the smoke went out, so the fight
// cannot run back to where it was. Its death ends the hero's poison.
#include "enemies/bosses/BossBase.h"

namespace game {

class CharacterDebuffController;
class FlowerState;

// The part of the fight the flower is in once it has made its entrance.
enum class FlowerFight {
    Rotation = 0, // turns by the rotation
    Smoked = 1,   // the smoke is out: it only heals
};

class BossFlower : public BossBase {
    ENG_COMPONENT(BossFlower)
public:
    static constexpr const char* kBulletTag = "ChasingBullet";
    static constexpr const char* kShotTag = "BossFlowerFirstSkill";
    // The root line: boxes swept one after another along the ground in front of the flower.
    static constexpr int kRootBoxes = 6;
    static constexpr float kRootBoxDelay = 0.2f;
    static constexpr float kRootBoxStep = 2;
    static constexpr int kRootKnockback = 2;
    // Every this many turns the first phase fires the charged shot.
    static constexpr int kChargedTurnEvery = 5;
    static constexpr float kShotSpeed = 10;
    static constexpr float kToxicInterval = 0.5f;
    static constexpr float kHealPopupHeight = 2;
    // The attack range is this share of the view's width.
    static constexpr float kRangeOfView = 0.75f;

    // ---- designer values
    eng::Handle<eng::GameObject> toxicSmoke; // the arena smoke, hidden until released
    float firstSkillToxicDmg = 0, firstSkillToxicDuration = 0, firstSkillSlowDuration = 0, firstSkillSlowRate = 1;
    float secondSkillToxicDmg = 0, secondSkillToxicDuration = 0, secondSkillSlowDuration = 0, secondSkillSlowRate = 1;
    int healthAmount = 0; // HP per heal
    float healDelay = 0;  // seconds between heals

    // ---- the fight as it runs
    FlowerFight fight = FlowerFight::Rotation;
    int attackCount = 0;      // the turn about to start, from 1
    float lastTimeHealing = 0; // game time of the last heal
    int smokeHP = 0;           // hit points when the smoke was released: the heal ceiling from then on
    // The root line under way: boxes still to come and where the next one is swept from.
    int rootBoxesLeft = 0;
    eng::Vector2 nextRootBox;

    bool isPlayedSecondSkill() const { return fight == FlowerFight::Smoked; }

    // The kind of turn number `count` in `phase`.
    enum class Turn { HomingBullet, RootLine, ChargedShot };
    static Turn TurnFor(int count, BossPhase phase);
    // The highest HP a heal may bring the flower to.
    int HealCeiling() const;

    void Heal();
    // The root line: six boxes 2 units apart along the ground in front, 0.2 s apart.
    eng::Routine NormalAttack();
    void SpecialAttack();
    void FirstSkill();
    // The toxic smoke: the arena smoke shown, the hero poisoned and slowed, the heals doubled. Once.
    void SecondSkill();
    void ThirdSkill() {}

    void FindTarget() override;
    eng::Routine SetAttack() override;
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;
    void Attack() override;
    eng::Routine Intro() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    FlowerState* State() const;
    static CharacterDebuffController* HeroDebuffs();
};

} // namespace game
