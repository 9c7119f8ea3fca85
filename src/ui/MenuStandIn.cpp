/*
 * Loads the current level on the first tap, Return or Space that arrives while game time runs. The
 * pressed_ flag is set before the load, so later presses cannot request it again.
 */
#include "ui/MenuStandIn.h"

#include "core/profile/Config.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/level/SceneTransition.h"

namespace game {

void MenuStandIn::Update() {
    using eng::Input;
    using eng::Key;
    // Presses during the scene change into the menu do not count.
    if (pressed_ || eng::Time::timeScale() <= 0) return;
    // A pointer counts only in the frame it goes down; a finger already held does nothing.
    bool tapped = false;
    for (int i = 0; i < Input::pointerCount(); ++i)
        if (Input::GetPointer(i).phase == eng::PointerPhase::Began) tapped = true;
    if (!tapped && !Input::GetKeyDown(Key::Return) && !Input::GetKeyDown(Key::Space)) return;
    pressed_ = true;
    SceneTransition::Instance().LoadLevel(Config::CURRENT_LEVEL);
}

ENG_REGISTER_COMPONENT(MenuStandIn, [](eng::Fields<MenuStandIn>& f) { BasePanel::ReflectPanel(f); });

} // namespace game
