#include "enemies/bosses/BossHPBar.h"

#include "enemies/common/EnemyBase.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(BossHPBar, [](eng::Fields<BossHPBar>& f) {
    f("HPBar", static_cast<eng::Handle<eng::GameObject> BossHPBar::*>(&EnemyHPBar::HPBar));
    f("HPFill", static_cast<eng::Handle<eng::SpriteRenderer> BossHPBar::*>(&EnemyHPBar::HPFill));
    f("fillWidth", static_cast<float BossHPBar::*>(&EnemyHPBar::fillWidth));
    f("viewportPosition", &BossHPBar::viewportPosition);
    f("followView", &BossHPBar::followView);
});

// Bound by the boss, not by whatever enemy is above it.
void BossHPBar::Start() { ReadFillSize(); }

void BossHPBar::SetBossBase(EnemyBase* boss) {
    gameObject().SetActive(true);
    enemyBase = boss;
}

void BossHPBar::Update() {
    if (followView)
        if (const eng::Camera* cam = eng::Camera::main()) {
            const eng::Vector3 at = cam->ViewportToWorldPoint({viewportPosition.x, viewportPosition.y, 0});
            transform().SetPosition({at.x, at.y, 0});
        }
    eng::GameObject* bar = HPBar.Get();
    EnemyBase* boss = enemyBase.Get();
    // The boss's component goes at its death: the bar goes with it, though the body still plays its end.
    const float fill = boss ? boss->GetHPPercentage() : 0.0f;
    if (boss) SetFillAmount(fill);
    const bool show = boss && fill > 0;
    if (bar && bar->activeSelf() != show) bar->SetActive(show);
}

} // namespace game
