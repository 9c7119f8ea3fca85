#include "gameplay/hero/projectiles/RocketSkillBullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"

namespace game {

ENG_REGISTER_COMPONENT(RocketSkillBullet, [](eng::Fields<RocketSkillBullet>& f) { BulletAOE::ReflectAOE(f); });

void RocketSkillBullet::Start() {
    BulletAOE::Start();
    selfCollider = GetComponent<eng::Collider>();
}

void RocketSkillBullet::FixedUpdate() {
    Bullet::FixedUpdate();
    if (!gameObject().activeInHierarchy()) return;
    const eng::Vector3 p = transform().position();
    const eng::Vector2 here{p.x, p.y};
    // The ray's hit is good for this step only, so it is not kept.
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(here + eng::Vector2{0, kRayLift}, eng::Vector2{0, -1});
    // Clear means its nose is out as well as its middle, or it would burst on the underside it just left.
    const eng::Collider* below = hit.collider;
    const eng::Vector2 nose = here + eng::Vector2{0, transform().lossyScale().y * 0.5f + kNoseMargin};
    if (below && !below->OverlapPoint(here) && !below->OverlapPoint(nose))
        if (eng::Collider* own = selfCollider.Get()) own->SetEnabled(true);
}

} // namespace game
