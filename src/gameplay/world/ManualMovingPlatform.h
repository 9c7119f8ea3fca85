#pragma once
// A platform waiting away from its place until the hero (or something pushable) presses its button; it
// then moves to its place. The first press shows the move: the camera follows the platform and the
// hero's controls wait until it arrives.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace game {

class ManualMovingPlatform : public eng::Component {
    ENG_COMPONENT(ManualMovingPlatform)
public:
    enum class PlatformColor { Green = 0, Blue = 1, Purple = 2, Yellow = 3, Black = 4 };

    static constexpr float kButtonPressedY = 0.02f;

    PlatformColor platformColor = PlatformColor::Green; // editor
    std::vector<std::string> platformSprites;           // editor: by colour
    std::vector<std::string> buttonSprites;             // editor: by colour
    eng::Handle<eng::GameObject> button;                // editor
    eng::Handle<eng::GameObject> startPos;              // editor: where the platform waits
    eng::Handle<eng::GameObject> platform;              // editor: the moving object
    float moveSpeed = 3;                                // editor: units per second
    bool firstActivate = false;
    eng::Vector3 endPos; // the platform's place as laid out
    eng::Tween platformTween, buttonTween;

    void Start() override;
    // The trigger sits on this object, over the button.
    void OnTriggerEnter2D(eng::Collider& other) override;

private:
    void Press();
    void ShowColor();
    void OnArrived();
    bool tookInput_ = false; // the first press took the hero's controls and owes them back
};

} // namespace game
