#pragma once
// Keyboard stand-in for the HUD's move and jump buttons on a desktop: arrow keys or A/D move, Space or W
// jumps, through the same calls the buttons make. The HUD replaces it by taking its place on the body.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class PlayerJump;
class PlayerMovement;

class DesktopHeroInput : public eng::Component {
    ENG_COMPONENT(DesktopHeroInput)
public:
    eng::Handle<PlayerMovement> movement;
    eng::Handle<PlayerJump> jump;

    void Awake() override;
    void Update() override;

private:
    // Held: the button's every-frame call; let go: its release.
    void Hold(int direction, bool held, bool& wasHeld);

    bool leftHeld_ = false;
    bool rightHeld_ = false;
};

} // namespace game
