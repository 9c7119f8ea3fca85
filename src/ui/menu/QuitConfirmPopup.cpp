/*
 * Connects the two answers of the quit question: yes asks the engine to quit, no has UIManager
 * hide the popup.
 */
#include "ui/menu/QuitConfirmPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIManager.h"

namespace game {

void QuitConfirmPopup::Reflect(eng::Fields<QuitConfirmPopup>& f) {
    ReflectPanel(f);
    f("yesBtn", &QuitConfirmPopup::yesBtn);
    f("noBtn", &QuitConfirmPopup::noBtn);
}

void QuitConfirmPopup::Awake() {
    // The base panel's own set-up runs before the bindings. A button missing from the layout is
    // skipped, and the other still works.
    BasePanel::Awake();
    if (eng::Button* b = yesBtn.Get()) b->onClick.AddListener([this] { Quit(); }, this);
    if (eng::Button* b = noBtn.Get()) b->onClick.AddListener([this] { Stay(); }, this);
}

void QuitConfirmPopup::Quit() {
    eng::Log::Info("Quit: confirmed by the player");
    eng::Engine::Get().RequestQuit();
}

void QuitConfirmPopup::Stay() { UIManager::Instance().HideQuitConfirmPopup(false); }

ENG_REGISTER_COMPONENT(QuitConfirmPopup, &QuitConfirmPopup::Reflect);

} // namespace game
