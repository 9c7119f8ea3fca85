/*
 * Polls the keys every frame and turns them into calls on the PlayerMovement and PlayerJump of the
 * same object. The two held flags carry each direction's state from frame to frame, so that a
 * release can be told from a key that was never down.
 */
#include "gameplay/hero/DesktopHeroInput.h"

#include "engine/input/Input.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/PlayerMovement.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(DesktopHeroInput, nullptr);

void DesktopHeroInput::Awake() {
    movement = GetComponent<PlayerMovement>();
    jump = GetComponent<PlayerJump>();
}

void DesktopHeroInput::Hold(int direction, bool held, bool& wasHeld) {
    PlayerMovement* m = movement.Get();
    if (!m) return;
    // A key held for three frames gives three RegisterDirection calls, then one
    // UnregisterDirection on the first frame it is up, then nothing.
    if (held)
        m->RegisterDirection(direction);
    else if (wasHeld)
        m->UnregisterDirection(direction);
    wasHeld = held;
}

void DesktopHeroInput::Update() {
    using eng::Input;
    using eng::Key;
    // An auto-run level hides the move buttons: its held right direction must never be released.
    GameManager* level = GameManager::Instance.Get();
    if (!level || level->m_GameMode != GameMode::RUNNING) {
        Hold(-1, Input::GetKey(Key::LeftArrow) || Input::GetKey(Key::A), leftHeld_);
        Hold(+1, Input::GetKey(Key::RightArrow) || Input::GetKey(Key::D), rightHeld_);
    }
    // GetKeyDown is true only on the frame of the press, so holding the key does not repeat the
    // jump.
    if (Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::W))
        if (PlayerJump* j = jump.Get()) j->OnButtonJump();
}

} // namespace game
