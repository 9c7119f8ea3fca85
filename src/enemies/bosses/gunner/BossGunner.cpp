#include "enemies/bosses/gunner/BossGunner.h"

#include "enemies/common/EnemyBullet.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENG_REGISTER_COMPONENT(BossGunner, [](eng::Fields<BossGunner>& f) { BossBase::ReflectBoss(f); });

namespace {
// Loads a shot with the boss's damage, places it and sends it off.
void Launch(eng::GameObject& shot, int damage, eng::Vector3 at, eng::Vector3 velocity) {
    if (auto* bullet = shot.GetComponent<EnemyBullet>()) bullet->dmg = damage;
    shot.SetActive(true);
    shot.transform().SetPosition(at);
    if (auto* body = shot.GetComponent<eng::Rigidbody2D>()) body->SetVelocity({velocity.x, velocity.y});
}
} // namespace

void BossGunner::FirstSkill() {
    eng::GameObject* shot = TakeFromPool(kShotTag);
    const eng::GameObject* spawn = bulletSpawnPoint.Get();
    if (!shot || !spawn) return;
    Launch(*shot, dmg, spawn->transform().position(), Forward() * kShotSpeed);
}

void BossGunner::SecondSkill() {
    // Along the bottom edge of the view from its left corner; a shot the pool cannot give leaves no gap.
    eng::Vector3 p = ViewPoint({0, 0, 0}, transform().position());
    for (int i = 0; i < kRowShots; ++i) {
        eng::GameObject* shot = TakeFromPool(kFallingShotTag);
        if (!shot) continue;
        Launch(*shot, dmg, {p.x, p.y, 0}, transform().up() * -kShotSpeed);
        p.x += kRowSpacing;
    }
}

} // namespace game
