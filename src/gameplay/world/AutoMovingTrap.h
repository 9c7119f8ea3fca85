#pragma once
// A trap that jumps from pin to pin round a loop, pausing at each and shaking the camera when it lands
// on screen. It hurts through a damage zone on the moving object.
#include <vector>

#include "engine/camera/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace eng {
class LineRenderer;
class SpriteRenderer;
} // namespace eng

namespace game {

class AutoMovingTrap : public eng::Component {
    ENG_COMPONENT(AutoMovingTrap)
public:
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kRestSeconds = 1.0f;

    float moveSpeed = 0;                            // editor; the jumps take a fixed time
    eng::Handle<eng::LineRenderer> rail;            // editor: a closed line through the pins
    std::vector<eng::Handle<eng::GameObject>> pins; // editor: at least one
    eng::Handle<eng::GameObject> trap;              // editor: the moving object
    eng::ShakePresetRef shakeProfile;               // editor
    eng::Handle<eng::SpriteRenderer> sprite;        // the trap's picture, found at start
    eng::Sequence sequence;

    void Start() override;

private:
    void Shake();
};

} // namespace game
