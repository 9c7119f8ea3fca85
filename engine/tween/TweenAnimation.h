#pragma once
// A tween set up in data on a scene object: played, paused and restarted one by one, by id or for a subtree.
//
//   {"type": "TweenAnimation", "id": "NOTICE", "animationType": "LocalMove", "endValueV3": [0, 120, 0],
//    "duration": 0.4, "ease": "OutBack", "loops": 2, "loopType": "Yoyo", "isRelative": true, "ignoreTimeScale": true}
//
// Kinds: Move, LocalMove, Rotate, LocalRotate, Scale, PunchPosition, PunchRotation, PunchScale, ShakePosition,
// ShakeRotation, ShakeScale (endValueV3); Color (endValueColor) and Fade (endValueFloat) of the object's sprite or
// world text; CameraOrthoSize (endValueFloat). Other modules add kinds for their components with AddKind.
#include <functional>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace eng {

class TweenAnimation : public Component {
    ENG_COMPONENT(TweenAnimation)
public:
    std::string id;
    std::string animationType = "Move";
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Unset;  // Unset: the default ease
    AnimationCurve easeCurve; // used when ease is Custom
    float overshoot = kDefaultOvershoot;
    float period = 0;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isFrom = false;
    bool ignoreTimeScale = false;
    bool lateUpdate = false;
    bool autoPlay = true;
    bool autoKill = false; // kept by default so it can be replayed
    // End values; each kind reads the one it needs (punches and shakes read endValueV3 as the strength).
    float endValueFloat = 0;
    Vector3 endValueV3{};
    Color endValueColor{};
    Rect endValueRect{};
    RotateMode rotateMode = RotateMode::Shortest;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;
    ShakeRandomness randomnessMode = ShakeRandomness::Full;

    void Awake() override;
    void OnDestroy() override;

    // Made on first use; a killed tween is made again by Restart and Play.
    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void Kill();
    Tween tween() const { return tween_; }

    // The configured tweens on an object and its descendants, inactive ones included; each returns the number reached.
    static int PlayAll(GameObject& root);
    static int PauseAll(GameObject& root);
    static int RestartAll(GameObject& root);
    static int RewindAll(GameObject& root);
    // Every configured tween with this id in the loaded scenes (inactive objects included), and any other tween with it.
    static int PlayById(const std::string& id);
    static int PauseById(const std::string& id);
    static int RestartById(const std::string& id);

    // Builds the tween of one kind, or an empty tween when the object lacks what the kind animates.
    using Builder = std::function<Tween(TweenAnimation&)>;
    // Adds a kind; called from static registrars, before the engine runs. Several builders may share a name.
    static void AddKind(const std::string& kind, Builder builder);
    struct KindRegistrar {
        KindRegistrar(const char* kind, Builder builder) { AddKind(kind, std::move(builder)); }
    };

private:
    bool EnsureTween();
    Tween tween_;
    bool made_ = false;
};

} // namespace eng
