/*
 * Writes zero angles on every Update, replacing rotation inherited from the parent.
 */
#include "gameplay/level/AlwaysFaceCam.h"

namespace game {

void AlwaysFaceCam::Update() { transform().SetEulerAngles({0, 0, 0}); }

ENG_REGISTER_COMPONENT(AlwaysFaceCam, nullptr);

} // namespace game
