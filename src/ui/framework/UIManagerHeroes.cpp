// The UI root's entry points to the hero roster and its popups.
#include "engine/core/GameObject.h"
#include "meta/hero/CharacterSelectPanel.h"
#include "meta/hero/UpgradeSuccessPopup.h"
#include "ui/framework/UIManager.h"

namespace game {

void UIManager::ShowCharacterSelectPanel(bool _playAnim) { ShowPanelOf(typeid(CharacterSelectPanel), _playAnim); }
void UIManager::HideCharacterSelectPanel(bool _playAnim) { HidePanelOf(typeid(CharacterSelectPanel), _playAnim); }

void UIManager::ShowUpgradeSuccessPopup(bool _playAnim, int _charID) {
    // The show call comes first and the hero's data second. The lookup passes true to take in
    // inactive children as well, so a popup that is still switched off is found; with no popup
    // under the root, the id is simply dropped.
    ShowPopupOf(typeid(UpgradeSuccessPopup), _playAnim);
    if (auto* popup = gameObject().GetComponentInChildren<UpgradeSuccessPopup>(true)) popup->Setup(_charID);
}

void UIManager::HideUpgradeSuccessPopup(bool _playAnim) { HidePopupOf(typeid(UpgradeSuccessPopup), _playAnim); }

} // namespace game
