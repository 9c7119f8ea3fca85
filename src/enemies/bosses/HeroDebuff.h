#pragma once
// Puts a timed debuff with damage ticks on the hero through its debuff controller; nothing happens for
// None or when the hero has no controller.
#include "enemies/common/EffectType.h"

namespace game {

class PlayerStats;
class CharacterDebuffController;

// The controller that took the debuff, or nullptr.
CharacterDebuffController* PutDebuffOnHero(PlayerStats* hero, EffectType type, float time, int dmg, float interval);
// Debuff damage set as a float by the designer, to whole points with halves to even (2.5 → 2, 3.5 → 4).
int DebuffDamage(float dmg);

} // namespace game
