#pragma once
// The menu scene's way back into play until the main menu is built: Enter, Space or a tap starts the
// current level at once, as the menu's play button does before the level select opens. It is the menu
// scene's main screen under the UI root.
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace game {

class MenuStandIn : public BasePanel {
    ENG_COMPONENT(MenuStandIn)
public:
    // Each visit of the menu takes one press again.
    void OnEnable() override { pressed_ = false; }
    void Update() override;

private:
    bool pressed_ = false;
};

} // namespace game
