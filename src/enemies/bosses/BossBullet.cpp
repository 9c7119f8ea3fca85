#include "enemies/bosses/BossBullet.h"

#include <cmath>

namespace game {

ENG_REGISTER_COMPONENT(BossBullet, [](eng::Fields<BossBullet>& f) { BossBullet::ReflectBossBullet(f); });

eng::Quaternion BossBullet::LookAt2D(eng::Vector2 forward) {
    return eng::Quaternion::Euler(0, 0, std::atan2(forward.y, forward.x) * eng::kRad2Deg);
}

} // namespace game
