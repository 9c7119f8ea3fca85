#pragma once
// The bee boss flies: it homes on a point just above the hero (never higher than a little under the top
// of the view), alternates a normal and a special sting and, in its first phase, summons a swarm of
// minions from its pool that grows by one at every summon, as far as the pool holds.
#include "enemies/bosses/BossBase.h"

namespace game {

class BossBee : public BossBase {
    ENG_COMPONENT(BossBee)
public:
    static constexpr float kStopDistance = 4;
    static constexpr float kChaseHeight = 1;
    static constexpr float kCeiling = 2; // below the top of the view
    static constexpr const char* kMinionTag = "Enemy";
    // Minions appear within this of the bee: left or right, and above.
    static constexpr float kSummonSpreadX = 2;
    static constexpr float kSummonSpreadY = 3;

    int specialAttackDmg = 0; // editor: the second sting
    int skillCount = 0;       // summons so far; the next brings one more minion
    int attackCount = 0;      // turns so far, skill turns included

    void NormalAttack();
    void SpecialAttack();
    // The summon: skillCount + 1 minions from the pool (fewer when the pool runs dry).
    void FirstSkill();

    void FindTarget() override;
    eng::Routine SetAttack() override;
    void MoveToTarget() override;
    void Attack() override;
    eng::Routine Intro() override;
    void OnEnable() override { BeginEntrance(); }
    void Update() override;
};

} // namespace game
