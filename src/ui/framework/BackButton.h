#pragma once
// The phone's back button (Escape on the desktop), on the UI root: it closes the popup on top; else, in a
// level whose HUD shows its pause button, it pauses; else, on the main menu, it asks before the game
// quits. Anywhere else it does nothing.
#include "engine/core/Reflection.h"

namespace game {

class BasePanel;
class UIManager;

class BackButton : public eng::Component {
    ENG_COMPONENT(BackButton)
public:
    void Update() override;

    // What one press of back does now.
    static void Back(UIManager& ui);

private:
    // Closes a popup as its own close button does: resume, skip (once skip can be used), no.
    static void ClosePopup(UIManager& ui, BasePanel& popup);
};

} // namespace game
