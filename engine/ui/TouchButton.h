#pragma once
// A HUD control held by a finger: "pressed first time" when it goes down, "pressed" in every frame it is held
// (the first frame included), "released" when it comes up. Each finger holds it on its own, so several
// controls can be held at once by several fingers; a control held by two fingers is released when the last
// one lifts. A finger that slides off keeps holding it until it lifts. On the desktop a keyboard key can
// hold it too (`key`, an SDL key name such as "Left" or "Space").
//
// The events run in the frame's input step, before the objects' updates. A control that is switched off
// while held is released.
//
// JSON: {"type": "TouchButton", "interactable": true, "key": "Space"}
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class TouchButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
    ENG_COMPONENT(TouchButton)
public:
    bool interactable = true;
    std::string key;
    std::vector<std::string> keys; // further keys that hold it too (each like one more finger)

    UiEvent<> onPressedFirstTime;
    UiEvent<> onPressed;
    UiEvent<> onReleased;

    static void Reflect(Fields<TouchButton>& f);

    bool isPressed() const { return !holders_.empty(); }
    // Fingers (and the key) holding it now.
    int holdCount() const { return static_cast<int>(holders_.size()); }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The input step: the key, then the held event. Called by the UI once per frame.
    void PollKey();
    void FireHeld();

private:
    static constexpr int kKeyHolder = -1000; // the key holds it like one more finger
    void Press(int holder);
    void Release(int holder);
    std::vector<int> holders_;
};

} // namespace eng
