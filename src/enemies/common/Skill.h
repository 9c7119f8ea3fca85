#pragma once
// One skill of a boss, as the designer sets it on the boss.
#include "engine/core/Reflection.h"
#include "enemies/common/EffectType.h"

namespace game {

struct Skill {
    int dmg = 0;            // damage of the skill
    float cooldownTime = 0; // seconds after its last use before it may replace the normal attack
    EffectType effectType = EffectType::None;
    float skillRange = 0; // attack distance while this skill is ready

    static void Reflect(eng::Fields<Skill>& f) {
        f("dmg", &Skill::dmg);
        f("cooldownTime", &Skill::cooldownTime);
        f("effectType", &Skill::effectType);
        f("skillRange", &Skill::skillRange);
    }
};

} // namespace game
