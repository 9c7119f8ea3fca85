#pragma once
// A minion of the bee boss: a small flier that homes on the hero and stings from close by. It lives in the
// bee's pool: a kill counts like any enemy's (gold, coin, the kill event, which rooms pass over since
// the minion is none of their own), and after a short fall it goes back to the pool instead of being
// destroyed, ready to be summoned again as new.
#include "enemies/common/EnemyBase.h"

namespace game {

class BeeMinion : public EnemyBase {
    ENG_COMPONENT(BeeMinion)
public:
    // The chase point sits this high over the hero's feet.
    static constexpr float kChaseHeight = 1;
    // How long the dead minion stays in view before it goes back to the pool.
    static constexpr float kCorpseSeconds = 1;

    eng::LayerMask attackMask; // editor: what the sting can touch
    float stingRadius = 0.6f;  // editor

    void Start() override;
    void OnEnable() override;
    void FindTarget() override;
    void MoveToTarget() override;
    void Update() override;
    void SetDead() override;
    void Attack() override;

private:
    eng::Routine BackToPool();
    int aliveLayer_ = 0;
    bool started_ = false;
};

} // namespace game
