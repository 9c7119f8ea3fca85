// The UI root's entry points to the reward popup.
#include "engine/core/GameObject.h"
#include "meta/rewards/GetRewardPopup.h"
#include "ui/framework/UIManager.h"

namespace game {

game::GetRewardPopup* UIManager::GetRewardPopup() {
    return gameObject().GetComponentInChildren<game::GetRewardPopup>(true);
}

// Searches on first use and again whenever the kept handle reads as empty. If the search finds
// nothing, it logs an error and returns null, so every caller has to check the result before
// touching the popup.
game::GetRewardPopup* UIManager::CachedRewardPopup() {
    if (!_getRewardPopup) _getRewardPopup = GetRewardPopup();
    if (!_getRewardPopup) eng::Log::Error("UIManager: no reward popup under the UI root");
    return _getRewardPopup.Get();
}

void UIManager::ShowRewardPanel(const std::string& sprite, const std::string& amount) {
    game::GetRewardPopup* popup = CachedRewardPopup();
    if (!popup) return;
    BringToFront(*popup); // over the screen that paid, whichever it is
    popup->ShowPanelWithAnim();
    // The routine that fills the popup is started on the popup itself, not on the UI root, and
    // after the call that shows it.
    popup->StartTask(popup->SetupImage(sprite, amount));
}

void UIManager::SetupItems(const std::vector<RewardSprite>& rewards) {
    game::GetRewardPopup* popup = CachedRewardPopup();
    if (!popup) return;
    BringToFront(*popup);
    popup->ShowPanelWithAnim();
    popup->StartTask(popup->SetupItems(rewards));
}

} // namespace game
