#pragma once
// The hero model's debuff entry, which bosses reach through the hero body. The debuffs themselves come
// with the bosses' skills; until then it only marks the model.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class CharacterDebuffController : public eng::Component {
    ENG_COMPONENT(CharacterDebuffController)
};

} // namespace game
