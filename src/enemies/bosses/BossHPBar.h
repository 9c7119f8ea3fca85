#pragma once
// The boss's bar on the screen: bound to a boss when the boss comes into view, kept at the top of the
// view, its fill the boss's HP fraction, hidden once the boss is gone.
#include "enemies/common/EnemyHPBar.h"

namespace game {

class BossHPBar : public EnemyHPBar {
    ENG_COMPONENT(BossHPBar)
public:
    // Where on the view the bar stands (viewport point), when it follows the view.
    eng::Vector2 viewportPosition{0.5f, 0.92f};
    bool followView = true;

    // Shows the bar and follows `enemyBase`.
    void SetBossBase(EnemyBase* boss);

    void Start() override;
    void Update() override;
};

} // namespace game
