/*
 * Registers the rocket with the shared boss-bullet fields and adds none of its own.
 */
#include "enemies/bosses/cyborg/CyborgRocket.h"

namespace game {

ENG_REGISTER_COMPONENT(CyborgRocket, [](eng::Fields<CyborgRocket>& f) { BossBullet::ReflectBossBullet(f); });

} // namespace game
