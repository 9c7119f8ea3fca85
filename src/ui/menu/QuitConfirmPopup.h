#pragma once
// The small question the phone's back button raises on the main menu: quit the game, yes or no. Only yes
// quits; no closes the popup and the menu stays.
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class QuitConfirmPopup : public BasePanel {
    ENG_COMPONENT(QuitConfirmPopup)
public:
    // ---- editor data
    eng::Handle<eng::Button> yesBtn, noBtn;

    static void Reflect(eng::Fields<QuitConfirmPopup>& f);

    // Ends the game at the end of this frame.
    void Quit();
    // Closes the question; the game goes on.
    void Stay();

    // Creation: the two bindings.
    void Awake() override;
};

} // namespace game
