#pragma once
// The small bar over a regular enemy: hidden at full health, shown once it is hurt, gone at death.
// The fill is a sprite laid out from the bar's left edge; its width is the HP fraction.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class EnemyBase;

class EnemyHPBar : public eng::Component {
    ENG_COMPONENT(EnemyHPBar)
public:
    eng::Handle<eng::GameObject> HPBar;      // editor: the visible bar
    eng::Handle<eng::SpriteRenderer> HPFill; // editor: a unit sprite at the bar's centre
    eng::Handle<EnemyBase> enemyBase;
    float fillWidth = 1; // editor: the fill's full width in world units

    // The fraction the fill shows, in [0, 1].
    float fillAmount() const { return fillAmount_; }

    void Start() override;
    void Update() override;

protected:
    void SetFillAmount(float amount);
    // Takes the fill's height from the editor's sprite, so SetFillAmount keeps it.
    void ReadFillSize();

private:
    float fillAmount_ = 1;
    float fillHeight_ = 0;
};

} // namespace game
