#include "ui/framework/BackButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "gameplay/level/GameManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GameplayUI.h"
#include "ui/level/PausePopup.h"
#include "ui/level/RevivePopup.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/QuitConfirmPopup.h"

namespace game {

namespace {
constexpr const char* kMenuScene = "Main";

bool Pressable(const eng::Handle<eng::Button>& handle) {
    const eng::Button* b = handle.Get();
    return b && b->gameObject().activeInHierarchy() && b->interactable;
}
} // namespace

void BackButton::Update() {
    if (!eng::Input::GetKeyDown(eng::Key::Escape) && !eng::Input::GetKeyDown(eng::Key::AndroidBack)) return;
    // Only the live UI root answers: a copy on its way out does not.
    UIManager* ui = GetComponent<UIManager>();
    if (!ui || UIManager::TryInstance() != ui) return;
    Back(*ui);
}

void BackButton::Back(UIManager& ui) {
    if (BasePanel* popup = ui.ShownPopup()) {
        ClosePopup(ui, *popup);
        return;
    }
    // A scene change stops time; neither the pause nor the question may start in the middle of one.
    if (eng::Time::timeScale() <= 0) return;
    if (GameManager::Instance.Get()) {
        GameplayUI* hud = ui.gameObject().GetComponentInChildren<GameplayUI>();
        if (hud && Pressable(hud->pauseBtn)) hud->pauseBtn->onClick.Invoke();
        return;
    }
    // A screen over the menu (the shop, the roster, the level select...) closes through its own button; the
    // last one drawn is the one on top.
    eng::Button* back = nullptr;
    for (const BasePanel* panel : ui.gameObject().GetComponentsInChildren<BasePanel>())
        if (panel->_isActive && panel->registryStyle() == BasePanel::State::Panel)
            if (eng::Button* b = panel->BackKeyButton(); b && b->gameObject().activeInHierarchy() && b->interactable)
                back = b;
    if (back) {
        back->onClick.Invoke();
        return;
    }
    eng::Scene* scene = eng::Engine::Get().activeScene();
    if (scene && scene->name() == kMenuScene && ui.gameObject().GetComponentInChildren<MainMenuPanel>())
        ui.ShowQuitConfirmPopup(true);
}

void BackButton::ClosePopup(UIManager& ui, BasePanel& popup) {
    if (dynamic_cast<PausePopup*>(&popup)) {
        ui.HidePausePopup(false);
    } else if (auto* revive = dynamic_cast<RevivePopup*>(&popup)) {
        // Back declines the revive, but only once the popup lets the player decline.
        if (Pressable(revive->skipBtn)) revive->SkipRevive();
    } else if (auto* quit = dynamic_cast<QuitConfirmPopup*>(&popup)) {
        quit->Stay();
    } else {
        popup.HidePanel();
    }
}

ENG_REGISTER_COMPONENT(BackButton, nullptr);

} // namespace game
