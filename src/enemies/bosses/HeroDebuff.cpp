/*
 * Hands a debuff to the hero's own controller and turns designer damage into whole points.
 */
#include "enemies/bosses/HeroDebuff.h"

#include <cmath>

#include "gameplay/hero/CharacterDebuffController.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

CharacterDebuffController* PutDebuffOnHero(PlayerStats* hero, EffectType type, float time, int dmg, float interval) {
    if (!hero || type == EffectType::None) return nullptr;
    CharacterDebuffController* debuffs = hero->m_DebuffController.Get();
    if (debuffs) debuffs->ActivateDebuff(type, time, dmg, interval);
    return debuffs;
}

// The cast alone would cut 2.7 to 2; nearbyint rounds it to 3 first.
int DebuffDamage(float dmg) { return static_cast<int>(std::nearbyint(dmg)); }

} // namespace game
