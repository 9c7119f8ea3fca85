/*
 * Holds the level's camera handles, moves the camera window's height on request and hits the hero
 * when it touches the rig's trigger. Awake fetches the handles, Start subscribes to SetCamHeight
 * and OnDestroy unsubscribes. The event and direct callers both end in SetCamHeight, which keeps a
 * single tween.
 */
#include "gameplay/level/CameraController.h"

#include "core/events/EventDispatcher.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

// A rig found by the search is cached in `instance`; a miss is not, so each call in a scene
// without a rig searches again.
CameraController* CameraController::Find() {
    if (CameraController* live = instance.Get()) return live;
    CameraController* found = eng::Engine::Get().FindObjectOfType<CameraController>();
    if (found) instance = found;
    return found;
}

eng::FollowCamera* CameraController::FollowCamera() {
    CameraController* rig = Find();
    return rig ? rig->m_FollowCamera.Get() : nullptr;
}

void CameraController::Awake() {
    // Not the base's creation step: the rig stays with its level.
    m_FollowCamera = GetComponent<eng::FollowCamera>();
    m_CameraWindow = GetComponent<eng::CameraWindow>();
}

void CameraController::Start() {
    onSetCamHeight_ = EventCallback::Bind(this, &CameraController::OnSetCamHeightEvent);
    EventDispatcher::Instance().RegisterListener(EventID::SetCamHeight, onSetCamHeight_);
    registered_ = true;
}

void CameraController::OnDestroy() {
    Singleton<CameraController>::OnDestroy();
    // `registered_` stays false if Start never ran, and HasInstance avoids asking for a dispatcher
    // that is already gone.
    if (registered_ && EventDispatcher::HasInstance())
        EventDispatcher::Instance().RemoveListener(EventID::SetCamHeight, onSetCamHeight_);
}

void CameraController::OnSetCamHeightEvent(const EventPayload& payload) { SetCamHeight(payload.As<float>()); }

void CameraController::SetCamHeight(float height) {
    // The running tween is stopped first, or two would write the same height; the new one starts
    // from the height reached so far.
    tw_MoveCamHeight.Kill(false);
    eng::CameraWindow* window = m_CameraWindow.Get();
    if (!window) return;
    eng::Handle<eng::CameraWindow> handle(window);
    tw_MoveCamHeight = eng::Tween::To([handle] { return handle ? handle->cameraWindowRect.y : 0.0f; },
                                      [handle](float y) {
                                          // The handle turns the write into nothing once the
                                          // window is destroyed.
                                          if (handle) handle->cameraWindowRect.y = y;
                                      },
                                      height, kCamHeightSeconds)
                           .SetTarget(window);
}

void CameraController::OnTriggerEnter2D(eng::Collider& other) {
    if (!other.CompareTag("Player")) return;
    GameManager* level = GameManager::Instance.Get();
    PlayerStats* stats = level ? level->playerStats.Get() : nullptr;
    if (!stats) return;
    stats->GetHit(transform().position(), PlayerStats::kNoPopupDamage, 0, 0, false,
                  PlayerStats::DEAD_CAUSE::Unidentified);
    if (stats->Dead()) return;
    // A hero the hit could not kill (invulnerable, or enraged to one HP a hit) would fall for ever:
    // it is put back on its revive point instead.
    stats->transform().SetPosition(level->checkpointPos);
    // Otherwise the hero would keep its falling speed at the checkpoint.
    if (eng::Rigidbody2D* body = stats->GetComponent<eng::Rigidbody2D>()) body->SetVelocity(eng::Vector2::Zero());
}

ENG_REGISTER_COMPONENT(CameraController, nullptr);

} // namespace game
