#include "gameplay/hero/CharacterDebuffController.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterDebuffController, nullptr);

} // namespace game
