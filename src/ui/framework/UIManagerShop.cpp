// The UI root's wrappers of the shop's screens, its reward views of chests, skins and offers, and the
// special offers due when the menu scene loads.
#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "meta/rewards/GetRewardPopup.h"
#include "meta/shop/FreeShopPanel.h"
#include "meta/shop/ShopPanel.h"
#include "meta/shop/SpecialOfferManager.h"
#include "meta/shop/SpecialOfferPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/NotEnoughResourcesPanel.h"

namespace game {

namespace {
// The box deal offered at a normal level reached.
int BoxDealAt(int level) {
    // Only an exact match gives a deal: level 30 yields 16, while 29 and 31 fall to the default.
    // The 0 there means no deal, and RunMenuTriggers relies on it counting as false.
    switch (level) {
    case 10: return 15;
    case 30: return 16;
    case 50: return 17;
    default: return 0;
    }
}
} // namespace

// Makes the screen the last of its parent's children, so it draws over its siblings. That changes
// the sibling order, so LayerOverlays has to follow each such move.
void UIManager::BringToFront(eng::Component& screen) {
    screen.transform().SetAsLastSibling();
    LayerOverlays();
}

void UIManager::OnOpenChest(const std::vector<ChestPackFragmentCharacter>& frags, ChestType type) {
    game::GetRewardPopup* popup = CachedRewardPopup();
    if (!popup) return;
    BringToFront(*popup);
    popup->ShowPanelWithAnim();
    popup->StartTask(popup->SetupOpenChest(frags, type));
}

// Unlike OnOpenChest, this makes no ShowPanelWithAnim call of its own: it raises the popup and
// leaves the rest to the routine. SetupSpecialOffer works the same way.
void UIManager::SetupMixAndMatchPanel(int id, int skin) {
    game::GetRewardPopup* popup = CachedRewardPopup();
    if (!popup) return;
    BringToFront(*popup);
    popup->StartTask(popup->SetupMixAndMatchPanel(id, skin));
}

void UIManager::SetupSpecialOffer(const std::vector<RewardSprite>& rewards, int character, int skin,
                                  const std::vector<ChestPackFragmentCharacter>& frags) {
    game::GetRewardPopup* popup = CachedRewardPopup();
    if (!popup) return;
    BringToFront(*popup);
    popup->StartTask(popup->SetupSpecialOffer(rewards, character, skin, frags));
}

NotEnoughResourcesPanel* UIManager::GetNotEnoughResourcesPanel() {
    return gameObject().GetComponentInChildren<NotEnoughResourcesPanel>(true);
}

SpecialOfferPanel* UIManager::GetSpecialOfferPanel() { return gameObject().GetComponentInChildren<SpecialOfferPanel>(true); }

void UIManager::ShowShopPanel(bool _playAnim) {
    // Other screens open the shop over themselves (the roster, the energy popup's route).
    if (BasePanel* shop = panelMap.Find(typeid(ShopPanel))) BringToFront(*shop);
    ShowPanelOf(typeid(ShopPanel), _playAnim);
}
void UIManager::HideShopPanel(bool _playAnim) { HidePanelOf(typeid(ShopPanel), _playAnim); }

// An active shop is not shown again, so a change of tab alone does not go through the opening. The
// cast depends on the map holding a ShopPanel under that type's key.
void UIManager::ShowShopTab(ItemTypeShop typeShop) {
    BasePanel* shop = panelMap.Find(typeid(ShopPanel));
    if (!shop) {
        eng::Log::Error("UIManager: no shop is registered");
        return;
    }
    if (!shop->_isActive) ShowShopPanel(true);
    static_cast<ShopPanel*>(shop)->SwitchTab(typeShop);
}

void UIManager::ShowFreeShopPanel(bool _playAnim) {
    if (BasePanel* free = panelMap.Find(typeid(FreeShopPanel))) BringToFront(*free);
    ShowPanelOf(typeid(FreeShopPanel), _playAnim);
}
void UIManager::HideFreeShopPanel(bool _playAnim) { HidePanelOf(typeid(FreeShopPanel), _playAnim); }

void UIManager::ShowSpecialOfferPanel(const SpecialOfferSO& offer) {
    // The offer opens over the shop, which stays when the offer is closed.
    ShowPanelOf(typeid(ShopPanel), false);
    // Raised only after the shop has been dealt with, so that the offer becomes the last sibling
    // and lies on top.
    if (BasePanel* panel = panelMap.Find(typeid(SpecialOfferPanel))) BringToFront(*panel);
    ShowPanelOf(typeid(SpecialOfferPanel), true);
    // Looked up again and checked for null, because the calls above pass over an unregistered
    // panel without reporting it here.
    if (auto* panel = static_cast<SpecialOfferPanel*>(panelMap.Find(typeid(SpecialOfferPanel)))) panel->Setup(offer);
}

void UIManager::HideSpecialOfferPanel(bool _playAnim) { HidePanelOf(typeid(SpecialOfferPanel), _playAnim); }

void UIManager::RunMenuTriggers() {
    SpecialOfferManager* offers = SpecialOfferManager::Instance.Get();
    if (!offers) {
        eng::Log::Warning("UIManager: no special-offer manager; no offer is proposed");
        return;
    }
    const int level = Config::LEVEL_NORMAL_UNLOCKED;
    if (level == 4) offers->ShowStarterPack();
    // The character pack is proposed once per set flag. A visit at level 4 or below leaves the
    // flag set for a later one. At level 10 with the flag still set, this pack comes first and box
    // deal 15 follows in the same call.
    if (level > 4 && isFirstLoad) {
        isFirstLoad = false;
        offers->ShowCharaterPack();
    }
    if (const int deal = BoxDealAt(level)) offers->ShowBoxDeal(deal);
}

} // namespace game
