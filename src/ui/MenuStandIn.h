#pragma once
// The menu scene's main screen is the main menu; layouts made before it existed name it "MenuStandIn".
#include "ui/menu/MainMenuPanel.h"

namespace game {
using MenuStandIn = MainMenuPanel;
} // namespace game
