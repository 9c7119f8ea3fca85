#pragma once
// The hovering bomber: it flies like the hovering shooter and drops shots straight down. Killed, the
// wreck falls through everything and is gone two seconds later.
#include "enemies/common/EnemyBase.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class ObjectPooler;

class EnemyUFO : public EnemyBase {
    ENG_COMPONENT(EnemyUFO)
public:
    static constexpr float kDropSpeed = 15;
    static constexpr float kWreckGravityScale = 3;

    eng::Handle<ObjectPooler> objectPooler; // its own pool ("EnemyBullet")
    eng::Handle<eng::GameObject> bulletSpawnPoint;
    eng::Handle<eng::ParticleSystem> deadFX;

    void FindTarget() override;
    void MoveToTarget() override;
    void SetDead() override;
    void Update() override;
    void Attack() override;
};

} // namespace game
