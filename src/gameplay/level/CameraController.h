#pragma once
// The camera rig of a level: it sits on the main camera beside the follow camera and its extensions,
// gives the rest of the level a handle on that camera, moves the camera window's height on request and
// carries the kill zone under the view, which kills the hero on contact. It belongs to its level scene
// and goes with it.
#include "core/Singleton.h"
#include "core/events/EventDispatcher.h"
#include "engine/camera/CameraWindow.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace game {

class CameraController : public Singleton<CameraController> {
    ENG_COMPONENT(CameraController)
public:
    // Seconds a height change of the camera window takes.
    static constexpr float kCamHeightSeconds = 1.0f;

    eng::Handle<eng::FollowCamera> m_FollowCamera;
    eng::Handle<eng::CameraWindow> m_CameraWindow;
    eng::Tween tw_MoveCamHeight;

    // The rig of the running level, found in the scene on first use; null outside a level. Unlike the
    // long-lived managers, none is made when the scene has none.
    static CameraController* Find();
    // The rig's follow camera, or null.
    static eng::FollowCamera* FollowCamera();

    // Takes the follow camera and its window from its own object; the rig is not kept across loads.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Tweens the camera window's height from where it is to `height` over a second of game time.
    void SetCamHeight(float height);

    // The kill zone.
    void OnTriggerEnter2D(eng::Collider& other) override;

private:
    void OnSetCamHeightEvent(const EventPayload& payload);

    EventCallback onSetCamHeight_;
    bool registered_ = false;
};

} // namespace game
