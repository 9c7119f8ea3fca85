/*
 * Runs the shop screen: it switches tabs, keeps the chest badges and offer cards in step with the
 * profile, and opens the popups for chest details and for a balance that is too low. Awake
 * publishes the panel through Instance, by which GoldPack and SpecialOfferManager reach it. Start
 * hooks the events, and each enabling reads the profile afresh, so changes made while the shop was
 * closed are caught up. Closing goes through the static HideShopPanel and needs no panel object.
 */
#include "meta/shop/ShopPanel.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "meta/shop/ChestInfoShopPanel.h"
#include "meta/shop/SpecialOfferManager.h"
#include "meta/shop/SpecialOfferPack.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/NotEnoughResourcesPanel.h"

namespace game {

void ShopPanel::Reflect(eng::Fields<ShopPanel>& f) {
    ReflectPanel(f);
    f("closeBtn", &ShopPanel::closeBtn);
    f("specialOfferPacks", &ShopPanel::specialOfferPacks);
    f("specialOfferPackDefaults", &ShopPanel::specialOfferPackDefaults);
    f("chestInfoShopPanelPanel", &ShopPanel::chestInfoShopPanelPanel);
    f("notifyBtnChest", &ShopPanel::notifyBtnChest);
    f("notifyChest", &ShopPanel::notifyChest);
    f("tabSwitcher", &ShopPanel::tabSwitcher);
}

void ShopPanel::Awake() {
    BasePanel::Awake();
    // The first panel to wake keeps the role while its handle is still set.
    if (!Instance) Instance = this;
    style = State::Panel;
    BindButton(closeBtn, this, [] { HideShopPanel(); });
}

void ShopPanel::Start() {
    // The shop lives for the run; so do its listeners.
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RegisterListener(EventID::UpdateKey, EventCallback::Bind(this, &ShopPanel::UpdateStatusNotifyChest));
    bus.RegisterListener(EventID::TutorialOpenChest, EventCallback::Bind(this, &ShopPanel::PointAtClose));
    // A miss here is not final: OnNotEnoughResources looks again when the handle is empty.
    if (UIManager* ui = UIManager::TryInstance()) notEnoughResourcesPanel = ui->GetNotEnoughResourcesPanel();
}

void ShopPanel::OnEnable() {
    UpdateStatusNotifyChest();
    FilterSpecialOffer();
}

void ShopPanel::PointAtClose() {
    if (eng::Button* close = closeBtn.Get()) UIManager::Instance().SetTutorial(&close->gameObject());
}

void ShopPanel::SwitchTab(ItemTypeShop typeShop) {
    AudioManager::Instance().PlaySoundButton();
    if (TabSwitcher* tabs = tabSwitcher.Get()) tabs->OnSwitchTabByType(typeShop);
}

void ShopPanel::HideShopPanel() {
    // A pointer at this close button would stay on over the menu, pointing at nothing: it goes with the shop
    // (the roster's pointer follows when the first hero is still to unlock).
    UIManager::Instance().TurnOffTutorial();
    // The pointer is cleared before this event, since clearing it afterwards could wipe the one
    // the event brings up.
    if (!Config::CheckOwnedCharacter(0)) EventDispatcher::Instance().PostEvent(EventID::TutorialUnlockCharacter);
    UIManager::Instance().HideShopPanel(true);
}

void ShopPanel::OnOpenInfoItem(ChestType type) {
    ChestInfoShopPanel* info = chestInfoShopPanelPanel.Get();
    if (!info) return;
    info->transform().SetAsLastSibling();
    info->ShowPanelWithAnim();
    info->Setup(type);
}

void ShopPanel::OnNotEnoughResources(Currency currency, int amount) {
    NotEnoughResourcesPanel* panel = notEnoughResourcesPanel.Get();
    if (!panel) {
        if (UIManager* ui = UIManager::TryInstance()) notEnoughResourcesPanel = ui->GetNotEnoughResourcesPanel();
        panel = notEnoughResourcesPanel.Get();
    }
    if (!panel) {
        eng::Log::Error("ShopPanel: no not-enough panel under the UI root");
        return;
    }
    if (UIManager* ui = UIManager::TryInstance()) ui->BringToFront(*panel);
    panel->ShowPanelWithAnim();
    // Turns the negative balance gap into the shortfall to show: -20 becomes 20.
    panel->Setup(currency, static_cast<float>(-amount), true);
}

// Stops at the first card with the id; an offer without a card here changes nothing.
void ShopPanel::OnSpecialOfferBuySuccess(int id) {
    for (const auto& card : specialOfferPacks)
        if (SpecialOfferPack* pack = card.Get(); pack && pack->id == id) {
            pack->OnBuySuccess();
            return;
        }
}

void ShopPanel::UpdateStatusNotifyChest() {
    const bool can = Config::CAN_OPEN_CHEST;
    for (auto* badge : {&notifyBtnChest, &notifyChest})
        if (eng::GameObject* go = badge->Get()) go->SetActive(can);
}

// Hides each card, then brings back those whose id is in the showing map and those listed as
// defaults, so a default card needs no expiry entry. Empty handles are skipped.
void ShopPanel::FilterSpecialOffer() {
    SpecialOfferManager* manager = SpecialOfferManager::Instance.Get();
    // The manager's answer leaves out expired and hidden offers and deletes their stored entries.
    // With no manager the stored map is taken as it is, so an expired offer can still be in it.
    const std::map<int, DateTime> showing =
        manager ? manager->CheckExpirationSpecialOfferPack() : Config::GetSpecialOfferShowing();
    for (const auto& card : specialOfferPacks) {
        SpecialOfferPack* pack = card.Get();
        if (!pack) continue;
        pack->gameObject().SetActive(false);
        const bool isDefault = std::any_of(specialOfferPackDefaults.begin(), specialOfferPackDefaults.end(),
                                           [pack](const auto& d) { return d.Get() == pack; });
        if (showing.count(pack->id) || isDefault) pack->gameObject().SetActive(true);
    }
}

ENG_REGISTER_COMPONENT(ShopPanel, &ShopPanel::Reflect);

} // namespace game
