/*
 * Keeps a list of who is holding the control, and turns its changes into events. Pointer and key
 * input both go through Press and Release: the first holder in fires onPressedFirstTime, the last
 * one out fires onReleased, and FireHeld fires onPressed while the list isn't empty.
 */
#include "engine/ui/TouchButton.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace eng {

ENG_REGISTER_COMPONENT(TouchButton, &TouchButton::Reflect);

void TouchButton::Reflect(Fields<TouchButton>& f) {
    f("interactable", &TouchButton::interactable);
    f("key", &TouchButton::key);
    f("keys", &TouchButton::keys);
}

void TouchButton::Awake() { RequireRectTransform(gameObject()); }

void TouchButton::OnEnable() { Engine::Get().GetService<UiService>().AddTouchButton(*this); }

void TouchButton::OnDisable() {
    if (auto* ui = Engine::Get().FindService<UiService>()) ui->RemoveTouchButton(*this);
    // The list is emptied before the event, so a handler already sees isPressed() as false, and a
    // later finger lift finds no holder and fires nothing more.
    if (!holders_.empty()) {
        holders_.clear();
        onReleased.Invoke();
    }
}

void TouchButton::Press(int holder) {
    // Checked only here: Release has no such test, so a hold begun earlier can still end.
    if (!interactable || !GroupStateOf(gameObject()).interactable) return;
    if (std::find(holders_.begin(), holders_.end(), holder) != holders_.end()) return;
    holders_.push_back(holder);
    if (holders_.size() == 1) onPressedFirstTime.Invoke();
}

void TouchButton::Release(int holder) {
    auto it = std::find(holders_.begin(), holders_.end(), holder);
    if (it == holders_.end()) return;
    holders_.erase(it);
    if (holders_.empty()) onReleased.Invoke();
}

void TouchButton::OnPointerDown(PointerEventData& e) { Press(e.pointerId); }

void TouchButton::OnPointerUp(PointerEventData& e) { Release(e.pointerId); }

void TouchButton::PollKey() {
    auto poll = [this](const std::string& name, int holder) {
        if (name.empty()) return;
        if (Input::GetKeyDown(name)) Press(holder);
        if (Input::GetKeyUp(name)) Release(holder);
    };
    poll(key, kKeyHolder);
    // Each key needs its own holder id: `key` is -1000, keys[0] is -1001, keys[1] is -1002.
    for (size_t i = 0; i < keys.size(); ++i) poll(keys[i], kKeyHolder - 1 - static_cast<int>(i));
}

void TouchButton::FireHeld() {
    if (!holders_.empty()) onPressed.Invoke();
}

} // namespace eng
