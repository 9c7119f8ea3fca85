#pragma once
// The small HP bar over the hero: shown for a couple of seconds after each HP change.
// The fill is a picture laid out from the bar's left edge; its width is the HP fraction.
#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class PlayerHPBar : public eng::Component {
    ENG_COMPONENT(PlayerHPBar)
public:
    eng::Handle<eng::GameObject> HPBar;      // editor
    eng::Handle<eng::SpriteRenderer> HPFill; // editor: a unit picture at the bar's centre
    float fillWidth = 1;                     // editor: the fill's full width in world units
    float durationDisplay = 2;               // seconds the bar shows after a change

    // The fraction the fill shows.
    float fillAmount() const { return fillAmount_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnUpdateHP(const EventPayload& payload);
    void SetFillAmount(float amount);

    float countdown_ = 0;
    float fillAmount_ = 1;
    float fillHeight_ = 0;
    EventCallback onUpdateHP_;
    bool registered_ = false;
};

} // namespace game
