/*
 * Counts each turn before striking: WalkInBoss deals the normal hit, while the slam calls BoxHit
 * itself.
 */
#include "enemies/bosses/golem/BossGolem.h"

namespace game {

ENG_REGISTER_COMPONENT(BossGolem, [](eng::Fields<BossGolem>& f) { BossBase::ReflectBoss(f); });

void BossGolem::NormalAttack() {
    ++attackCount;
    WalkInBoss::NormalAttack();
}

void BossGolem::FirstSkill() {
    ++attackCount;
    BoxHit(FirstSkillCastSize, FirstSkillData.dmg, true);
}

} // namespace game
