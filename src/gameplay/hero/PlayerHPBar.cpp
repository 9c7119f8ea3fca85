/*
 * Turns each posted HP fraction into the width of the fill picture and a timed showing of the bar.
 * The event handler only resizes the fill and restarts the countdown; Update reads that countdown
 * and switches the bar on or off.
 */
#include "gameplay/hero/PlayerHPBar.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(PlayerHPBar, [](eng::Fields<PlayerHPBar>& f) {
    f("HPBar", &PlayerHPBar::HPBar);
    f("HPFill", &PlayerHPBar::HPFill);
    f("fillWidth", &PlayerHPBar::fillWidth);
    f("durationDisplay", &PlayerHPBar::durationDisplay);
});

void PlayerHPBar::Start() {
    // Read before the first resize, since SetFillAmount writes this height back with every new
    // width.
    if (eng::SpriteRenderer* fill = HPFill.Get()) fillHeight_ = fill->transform().localScale().y;
    onUpdateHP_ = EventCallback::Bind(this, &PlayerHPBar::OnUpdateHP);
    EventDispatcher::Instance().RegisterListener(EventID::UpdateHP, onUpdateHP_);
    registered_ = true;
    if (eng::GameObject* bar = HPBar.Get()) bar->SetActive(false);
}

void PlayerHPBar::OnDestroy() {
    if (!registered_) return;
    registered_ = false;
    if (EventDispatcher* bus = EventDispatcher::TryInstance()) bus->RemoveListener(EventID::UpdateHP, onUpdateHP_);
}

void PlayerHPBar::OnUpdateHP(const EventPayload& payload) {
    SetFillAmount(payload.As<float>());
    countdown_ = durationDisplay;
}

void PlayerHPBar::SetFillAmount(float amount) {
    // PlayerStats lets HP fall below 0, so a fraction such as -0.2 shows as empty.
    fillAmount_ = eng::Clamp01(amount);
    eng::SpriteRenderer* fill = HPFill.Get();
    if (!fill) return;
    // Filled from the left edge: the picture shrinks towards it.
    eng::Transform& t = fill->transform();
    const float width = fillWidth * fillAmount_;
    eng::Vector3 p = t.localPosition();
    // Moves the centre left by half the lost width: with fillWidth 1 and amount 0.25, x is -0.375
    // and the left edge stays at -0.5.
    t.SetLocalPosition({(width - fillWidth) * 0.5f, p.y, p.z});
    t.SetLocalScale({width, fillHeight_, 1});
}

void PlayerHPBar::Update() {
    eng::GameObject* bar = HPBar.Get();
    if (countdown_ > 0) {
        if (bar && !bar->activeSelf()) bar->SetActive(true);
        countdown_ -= eng::Time::deltaTime();
    } else if (bar && bar->activeSelf()) {
        bar->SetActive(false);
    }
}

} // namespace game
