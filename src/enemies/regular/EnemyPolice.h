#pragma once
// The standing rifleman: it never moves, and while the hero is within three quarters of a view it fires
// aimed shots at the middle of the hero's body.
#include "enemies/common/EnemyBase.h"

namespace game {

class ObjectPooler;

class EnemyPolice : public EnemyBase {
    ENG_COMPONENT(EnemyPolice)
public:
    eng::Handle<ObjectPooler> objectPooler; // its own pool ("EnemyBullet")
    eng::Handle<eng::GameObject> bulletSpawnPoint;
    float bulletSpeed = 0;

    // It never walks, so it looks for no traps.
    void Start() override;
    void FindTarget() override;
    void Update() override;
    void Attack() override;
};

} // namespace game
