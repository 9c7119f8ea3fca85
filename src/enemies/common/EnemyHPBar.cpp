/*
 * Follows the parent enemy's hit points each frame, resizing the fill and switching the bar's
 * visibility.
 */
#include "enemies/common/EnemyHPBar.h"

#include "enemies/common/EnemyBase.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyHPBar, [](eng::Fields<EnemyHPBar>& f) {
    f("HPBar", &EnemyHPBar::HPBar);
    f("HPFill", &EnemyHPBar::HPFill);
    f("fillWidth", &EnemyHPBar::fillWidth);
});

void EnemyHPBar::Start() {
    enemyBase = GetComponentInParent<EnemyBase>();
    ReadFillSize();
}

void EnemyHPBar::ReadFillSize() {
    // Has to run before the first SetFillAmount, which writes this height back and would otherwise
    // flatten the fill to 0.
    if (eng::SpriteRenderer* fill = HPFill.Get()) fillHeight_ = fill->transform().localScale().y;
}

void EnemyHPBar::SetFillAmount(float amount) {
    fillAmount_ = eng::Clamp01(amount);
    eng::SpriteRenderer* fill = HPFill.Get();
    if (!fill) return;
    eng::Transform& t = fill->transform();
    const float width = fillWidth * fillAmount_;
    const eng::Vector3 p = t.localPosition();
    // Shifts the centred sprite so its left edge stays put: with fillWidth 1 and 0.25 left, x is
    // -0.375 and the fill spans -0.5 to -0.25.
    t.SetLocalPosition({(width - fillWidth) * 0.5f, p.y, p.z});
    t.SetLocalScale({width, fillHeight_, 1});
}

void EnemyHPBar::Update() {
    // An enemy whose component is gone (it died) reads as empty.
    EnemyBase* enemy = enemyBase.Get();
    const float fill =
        enemy && enemy->maxHP != 0 ? static_cast<float>(enemy->currentHP) / static_cast<float>(enemy->maxHP) : 0.0f;
    SetFillAmount(fill);
    // Tests the unclamped fraction, so a negative value after the killing hit hides the bar too.
    const bool show = fill > 0 && fill < 1;
    if (eng::GameObject* bar = HPBar.Get(); bar && bar->activeSelf() != show) bar->SetActive(show);
}

} // namespace game
