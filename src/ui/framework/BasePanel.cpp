/*
 * Shows and hides a screen by switching its object, directly or through a UIAnimation beside it,
 * and keeps the configured tweens in step. Every show and hide records itself in operated_, which
 * Awake checks before applying the hidden start state. _isActive follows the request rather than
 * the object, so it changes at once even when an animation has yet to finish.
 */
#include "ui/framework/BasePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/framework/UIAnimation.h"

namespace game {

bool ReadPanelStyle(const eng::Json& j, BasePanel::State& out, std::string& err) {
    if (j.is_number_integer()) {
        // The number is not range-checked: 7 is stored as it is, and registryStyle later reads it
        // as Panel.
        out = static_cast<BasePanel::State>(j.get<int>());
        return true;
    }
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        if (name == "Popup") out = BasePanel::State::Popup;
        else if (name == "Main") out = BasePanel::State::Main;
        else if (name == "Panel") out = BasePanel::State::Panel;
        else {
            err = "expected \"Popup\", \"Main\", \"Panel\" or a number";
            return false;
        }
        return true;
    }
    err = "expected \"Popup\", \"Main\", \"Panel\" or a number";
    return false;
}

BasePanel::State BasePanel::registryStyle() const {
    if (style == State::Popup || style == State::Main) return style;
    return State::Panel;
}

void BasePanel::Awake() {
    if (operated_) return;
    gameObject().SetActive(false);
    _isActive = false;
}

void BasePanel::ShowPanel() {
    // Set before the object is switched on, because that can run Awake, which would otherwise
    // switch it straight off again.
    operated_ = true;
    // A plain show wins over an animation still under way, and shows the screen at rest.
    if (UIAnimation* anim = GetComponent<UIAnimation>()) anim->Cancel();
    gameObject().SetActive(true);
    eng::TweenAnimation::PlayAll(gameObject());
    _isActive = true;
}

void BasePanel::ShowPanelWithAnim() {
    operated_ = true;
    UIAnimation* anim = GetComponent<UIAnimation>();
    if (!anim) {
        eng::Log::Warning("Screen \"{}\" has no UIAnimation; shown without one", name());
        ShowPanel();
        return;
    }
    // Enable switches the object on itself, after its own delay.
    anim->StartTask(anim->Enable());
    eng::TweenAnimation::PlayAll(gameObject());
    _isActive = true;
}

void BasePanel::HidePanel() {
    operated_ = true;
    // Cancelled first, so a show still waiting out its delay cannot switch the object back on
    // later, and the next show starts from rest.
    if (UIAnimation* anim = GetComponent<UIAnimation>()) anim->Cancel();
    gameObject().SetActive(false);
    eng::TweenAnimation::PauseAll(gameObject());
    _isActive = false;
}

void BasePanel::HidePanelWithAnim() {
    operated_ = true;
    UIAnimation* anim = GetComponent<UIAnimation>();
    if (!anim) {
        eng::Log::Warning("Screen \"{}\" has no UIAnimation; hidden without one", name());
        HidePanel();
        return;
    }
    anim->Disable();
    eng::TweenAnimation::PauseAll(gameObject());
    // Already false while the object is still animating out, so a TogglePanel during that time
    // shows the screen again.
    _isActive = false;
}

void BasePanel::TogglePanel() {
    if (_isActive) HidePanel();
    else ShowPanel();
}

} // namespace game
