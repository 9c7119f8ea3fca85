#pragma once
// The standing mortar: it never moves, and while the hero is within three quarters of a view it lobs
// shells at the ground under the hero.
#include "enemies/common/EnemyBase.h"

namespace game {

class ObjectPooler;

class EnemyGunner : public EnemyBase {
    ENG_COMPONENT(EnemyGunner)
public:
    // How far under the hero the shell's landing point is looked for.
    static constexpr float kGroundProbe = 10;

    eng::LayerMask groundMask;
    eng::Handle<ObjectPooler> objectPooler; // its own pool ("EnemyBullet": shells)
    eng::Handle<eng::GameObject> bulletSpawnPoint;

    void Start() override;
    void FindTarget() override;
    void Update() override;
    void Attack() override;
};

} // namespace game
