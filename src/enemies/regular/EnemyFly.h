#pragma once
// The hovering shooter: it flies to a point over the hero's head (never above a little under the
// screen's top edge) and fires aimed shots from there. Killed, it vanishes at once, leaving its effect.
#include "enemies/common/EnemyBase.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class ObjectPooler;

class EnemyFly : public EnemyBase {
    ENG_COMPONENT(EnemyFly)
public:
    eng::Handle<ObjectPooler> objectPooler; // its own pool ("EnemyBullet")
    eng::Handle<eng::GameObject> bulletSpawnPoint;
    eng::Handle<eng::ParticleSystem> deadFX;
    float bulletSpeed = 0;

    void Start() override;
    void FindTarget() override;
    void MoveToTarget() override;
    void SetDead() override;
    void Update() override;
    void Attack() override;
};

} // namespace game
