#pragma once
// The walking shooter: it always knows where the hero is, walks toward a point over the hero's head
// and, within three quarters of a view of that point, fires level shots the way it faces.
#include "enemies/common/EnemyBase.h"

namespace game {

class ObjectPooler;

class EnemyDog : public EnemyBase {
    ENG_COMPONENT(EnemyDog)
public:
    eng::Handle<ObjectPooler> objectPooler; // its own pool ("EnemyBullet")
    eng::Handle<eng::GameObject> bulletSpawnPoint;
    float bulletSpeed = 0;

    void Start() override;
    void FindTarget() override;
    void Update() override;
    void Attack() override;
};

} // namespace game
