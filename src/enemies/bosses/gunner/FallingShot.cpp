/*
 * Each frame runs the base bullet step, then switches the shot off once the tracked height has
 * dropped below the view's bottom edge by more than the margin.
 */
#include "enemies/bosses/gunner/FallingShot.h"

#include "engine/render/Camera.h"

namespace game {

ENG_REGISTER_COMPONENT(FallingShot, [](eng::Fields<FallingShot>& f) {
    BossBullet::ReflectBossBullet(f);
    f("visiblePart", &FallingShot::visiblePart);
    f("margin", &FallingShot::margin);
});

void FallingShot::Update() {
    EnemyBullet::Update();
    const eng::Camera* cam = eng::Camera::main();
    const eng::GameObject* part = visiblePart.Get();
    // Without a visible part the root's own height is tested instead.
    const float y = (part ? part->transform() : transform()).position().y;
    if (cam && y < cam->ViewportToWorldPoint({0, 0, 0}).y - margin) gameObject().SetActive(false);
}

} // namespace game
