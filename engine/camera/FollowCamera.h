#pragma once
// The 2D follow camera: sits on the object of a Camera and moves it, once a frame after the late updates,
// to the weighted centre of its targets plus an offset, with smoothing. Extensions on the same object shape
// the move and are switched on and off as components: CameraWindow (a dead zone), CameraForwardFocus
// (looking ahead of the motion), CameraNumericBoundaries (limits per side), CameraShake (presets from data).
// CameraRooms components on other objects confine it to rectangles. Zoom is the Camera's orthographic size.
//
//   {"type": "FollowCamera", "cameraTargets": [{"target": "#hero"}], "offsetY": 0.3,
//    "horizontalFollowSmoothness": 0.15, "verticalFollowSmoothness": 0.2}
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace eng {

class Camera;
class CameraWindow;
class CameraForwardFocus;
class CameraNumericBoundaries;
class CameraShake;

struct CameraTarget {
    Handle<GameObject> target;
    float targetInfluenceH = 1; // weight on the horizontal axis
    float targetInfluenceV = 1; // weight on the vertical axis
    Vector2 targetOffset{};
    static void Reflect(Fields<CameraTarget>& f);

    // Fades the weight in or out over a time (1 once settled).
    float ramp = 1;
    float rampSpeed = 0; // per second; negative fades out and then removes the target
};

class FollowCamera : public Component {
    ENG_COMPONENT(FollowCamera)
public:
    std::vector<CameraTarget> cameraTargets;
    float offsetX = 0; // world units added to the followed point
    float offsetY = 0;
    bool followHorizontal = true;
    bool followVertical = true;
    float horizontalFollowSmoothness = 0.15f; // seconds to catch up; 0 follows at once
    float verticalFollowSmoothness = 0.15f;

    // The follow camera of the main camera, else the first one enabled; null when there is none.
    static FollowCamera* Main();

    // Targets; `duration` fades the target's weight in (or out, for removal) over that many seconds.
    void AddCameraTarget(Transform& target, float influenceH = 1, float influenceV = 1, float duration = 0,
                         Vector2 offset = {});
    void RemoveCameraTarget(Transform& target, float duration = 0);
    void RemoveAllCameraTargets(float duration = 0);
    // Jumps to where the targets put the camera, with no smoothing.
    void CenterOnTargets();

    // Zoom through the Camera on this object (orthographic size: half the view height in world units).
    float orthographicSize() const;
    void SetOrthographicSize(float size);
    Tween ZoomTo(float size, float duration, Ease ease = Ease::Unset);
    // Half the view's width and height in world units.
    Vector2 HalfViewSize() const;

    // Confinement to a world rectangle (used by CameraRooms); the change blends in over `duration`.
    void ConfineTo(const Rect& worldRect, float duration, Ease ease, const void* owner);
    void ReleaseConfinement(float duration, Ease ease, const void* owner);
    bool confined() const { return roomTo_.has_value(); }
    const void* confinementOwner() const { return roomOwner_; }

    // The point the targets ask for (before offsets and limits).
    Vector2 targetPoint() const { return targetPoint_; }

    void OnEnable() override;
    void OnDisable() override;

    // One step of the camera; the engine's camera stage runs it every frame.
    void Step(float dt);

private:
    Vector2 ComputeTargetPoint(float dt, bool& any);
    Vector2 ApplyRoom(Vector2 view, Vector2 half, float dt);

    Vector2 follow_{};   // the smoothed followed point
    Vector2 velocity_{}; // of the smoothing
    Vector2 targetPoint_{};
    bool initialized_ = false;
    std::optional<Rect> roomFrom_, roomTo_;
    const void* roomOwner_ = nullptr;
    float blendTime_ = 0, blendDuration_ = 0;
    Ease blendEase_ = Ease::Linear;
};

// Critically damped approach of `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

} // namespace eng
