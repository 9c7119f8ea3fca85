/*
 * Switches a fragment off once it is more than 30 units from origin, which the bomb writes at
 * release.
 */
#include "enemies/bosses/cyborg/PlasmaProjectile.h"

namespace game {

ENG_REGISTER_COMPONENT(PlasmaProjectile, [](eng::Fields<PlasmaProjectile>& f) { EnemyBullet::ReflectBullet(f); });

void PlasmaProjectile::Update() {
    const eng::Vector3 p = transform().position();
    if (eng::Vector2::Distance({p.x, p.y}, origin) > kMaxDistance) gameObject().SetActive(false);
}

} // namespace game
