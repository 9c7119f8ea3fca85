#pragma once
// The green boss makes no entrance and fights with the regular enemies' attack routine: its hits run
// normal, critical, normal, critical...; once it has struck three times, a hit whose moment comes after
// the current skill's cooldown becomes the skill of its phase instead (no hit at all in the third phase).
#include "enemies/bosses/BossBase.h"

namespace game {

class BossGreen : public BossBase {
    ENG_COMPONENT(BossGreen)
public:
    // The critical hit deals this many times the boss's damage.
    static constexpr float kCritFactor = 1.5f;
    // Hits before the first skill turn may come.
    static constexpr int kHitsBeforeSkill = 3;

    float critRatio = 0; // editor, unused: the critical hit has its fixed factor
    int attackCount = 0; // normal and critical hits so far

    // The critical hit's damage: rounded to the nearest integer, halves to the even one.
    static int CritDamage(int damage);

    void NormalAttack();
    void CritAttack();
    void FirstSkill();
    void SecondSkill();
    void ThirdSkill() {}

    void Start() override;
    void FindTarget() override;
    void Update() override;
    void Attack() override;
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;
    // Nothing starts it: the green boss has no entrance.
    eng::Routine Intro() override;
};

} // namespace game
