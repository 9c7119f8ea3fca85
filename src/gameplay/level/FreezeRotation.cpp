/*
 * Sets the object's world rotation back to zero on each update.
 */
#include "gameplay/level/FreezeRotation.h"

namespace game {

void FreezeRotation::Update() { transform().SetEulerAngles({0, 0, 0}); }

ENG_REGISTER_COMPONENT(FreezeRotation, nullptr);

} // namespace game
