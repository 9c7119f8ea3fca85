/*
 * Registers the bee's animation controller with the shared boss fields, adding none.
 */
#include "enemies/bosses/bee/BeeState.h"

namespace game {

ENG_REGISTER_COMPONENT(BeeState, [](eng::Fields<BeeState>& f) { BossState::ReflectBossState(f); });

} // namespace game
