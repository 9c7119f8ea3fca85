#pragma once
// The show and hide animation of a UI element: a slide from or to one side of the screen, a zoom from or to
// nothing, or a fade of its image, each after its own delay, with its own duration and ease. The element's
// resting position, scale and colour are taken the first time it runs and it always comes back to them.
// Everything runs on unscaled time, so screens animate while the game is paused.
//
// The latest Enable or Disable of an element wins: one still waiting for its delay does nothing when the
// delay ends, and one whose tween is running stops where it is, so a screen hidden during its in-delay stays
// hidden and a screen shown during its out-animation stays shown.
//
// JSON: {"type": "UIAnimation", "animationIn": "Bottom", "animationOut": "Zoom", "inDelay": 0.1,
//        "inDuration": 0.3, "outDuration": 0.2, "inEase": "OutBack", "outEase": "InBack",
//        "linkWithChildren": false, "stayActive": false, "linkedUI": ["#title"]}
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {
class Image;
class RectTransform;
} // namespace eng

namespace game {

class UIAnimation : public eng::Component {
    ENG_COMPONENT(UIAnimation)
public:
    enum class Animation { Left = 0, Right = 1, Top = 2, Bottom = 3, Zoom = 4, Fade = 5 };

    // How far a slide travels, in canvas units.
    static constexpr float offset = 3000;

    bool linkWithChildren = false;
    bool stayActive = false;
    float inDelay = 0;
    float outDelay = 0;
    Animation animationIn = Animation::Bottom;
    Animation animationOut = Animation::Bottom;
    float inDuration = 0.3f;
    float outDuration = 0.3f;
    eng::Ease inEase = eng::Ease::Unset;
    eng::Ease outEase = eng::Ease::Unset;
    std::vector<eng::Handle<UIAnimation>> linkedUI;

    // The resting state, taken once.
    eng::Vector2 originPos{};
    eng::Vector3 originScale{0, 0, 0}; // (0, 0, 0): not taken yet
    eng::Color originColor{1, 1, 1, 1};
    bool firstOpen = true;

    static void Reflect(eng::Fields<UIAnimation>& f);

    // Runs the in-animation; completes when the in-tween has ended (or a later call took over).
    eng::Task<void> Enable();
    // Runs the out-animation; returns at once.
    void Disable();
    // Stops whatever this element (and its linked elements) is animating and puts it back at rest, for the
    // plain shows and hides of a screen.
    void Cancel();
    void SetDelay(float _delay) { inDelay = _delay; }
    // With linkWithChildren, linkedUI becomes every UIAnimation on this object and below it.
    void GetLinkedAnimations();

    // The first start plays the in-animation by itself unless an Enable ran before.
    void Start() override;

private:
    eng::Task<void> RunDisable();
    // Takes the resting state that has not been taken yet.
    void CaptureRest(bool position);
    // Puts back what has been taken of the resting state.
    void RestoreRest();
    // The element's current anchored position (zero without a rectangle).
    eng::Vector2 AnchoredPosition();
    eng::Tween TweenIn();
    eng::Tween TweenOut(eng::Vector2 slideTarget);
    eng::RectTransform* rect();
    eng::Image* image();
    // Whether a kind has what it animates on this element (logged once when not).
    bool CanAnimate(Animation kind);

    uint64_t run_ = 0;  // the latest Enable or Disable
    eng::Tween tween_;  // the tween of the latest run
    bool busy_ = false; // a run has not finished
    bool positionTaken_ = false;
    bool warned_ = false;
};

} // namespace game
