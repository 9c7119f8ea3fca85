#pragma once
// Dressing a hero picture of the menus: the hero's skeleton on a UI skeleton graphic, with the skin
// composer beside it wearing one skin and one stage gun.
#include "core/data/ScriptableCharacter.h"

namespace eng {
class SkeletonGraphic;
} // namespace eng

namespace game {

class CharacterMixAndMatch;

namespace HeroModelView {
// Gives the graphic the hero's skeleton and dresses it; the mix effect is the skin's when `withFX`.
void Dress(eng::SkeletonGraphic* model, const ScriptableCharacter& hero, int skin, int stage, bool withFX);
// The same with the model's skin composer named (null: the one on or under the model).
void Dress(eng::SkeletonGraphic* model, CharacterMixAndMatch* skins, const ScriptableCharacter& hero, int skin, int stage,
           bool withFX);
// The entrance: "show-idle" once, then "idle" looping.
void PlayIntro(eng::SkeletonGraphic* model);
} // namespace HeroModelView

} // namespace game
