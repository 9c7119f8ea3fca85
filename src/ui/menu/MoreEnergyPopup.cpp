/*
 * Sells energy for a rewarded ad or for gems and keeps the buttons and labels in step with the
 * counts in Config. An ad refill goes from the button through ShowAdEnergy to the ad manager and
 * comes back in AdEnergyCallback, while a gem refill is completed inside BuyEnergy. Both change
 * the count and the energy in one PrefsTransaction and then call UpdateLimitText, which rereads
 * everything.
 */
#include "ui/menu/MoreEnergyPopup.h"

#include <fmt/format.h>

#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIManager.h"
#include "meta/shop/SpecialOfferManager.h"
#include "ui/menu/ShopRoute.h"

namespace game {

namespace {
// The counts hold refills already used, so the test is strict: with a limit of 3, counts 0, 1 and
// 2 still allow one and 3 does not.
bool AdsLeft() { return Config::ENERGY_ADS_COUNT < Config::ENERGY_ADS_LIMIT; }
bool GemsLeft() { return Config::ENERGY_GEM_COUNT < Config::ENERGY_GEM_LIMIT; }
} // namespace

void MoreEnergyPopup::Reflect(eng::Fields<MoreEnergyPopup>& f) {
    ReflectPanel(f);
    f("adBtn", &MoreEnergyPopup::adBtn);
    f("gemBtn", &MoreEnergyPopup::gemBtn);
    f("unlimitedEnergyBtn", &MoreEnergyPopup::unlimitedEnergyBtn);
    f("closeBtn", &MoreEnergyPopup::closeBtn);
    f("dimmed", &MoreEnergyPopup::dimmed);
    f("energyGemPrice", &MoreEnergyPopup::energyGemPrice);
    f("energyPerAd", &MoreEnergyPopup::energyPerAd);
    f("energyPerGem", &MoreEnergyPopup::energyPerGem);
    f("adLimitTxt", &MoreEnergyPopup::adLimitTxt);
    f("gemLimitTxt", &MoreEnergyPopup::gemLimitTxt);
    f("energyWallet", &MoreEnergyPopup::energyWallet);
    f("watchAdNoti", &MoreEnergyPopup::watchAdNoti);
}

void MoreEnergyPopup::Start() {
    BindButton(adBtn, this, [this] { ShowAdEnergy(); });
    BindButton(gemBtn, this, [this] { BuyEnergy(); });
    BindButton(unlimitedEnergyBtn, this, [this] { ShowUnlimitedEnergyPack(); });
    BindButton(closeBtn, this, [] { UIManager::Instance().HideMoreEnergyPopup(false); });
    BindButton(dimmed, this, [] { UIManager::Instance().HideMoreEnergyPopup(false); });
    // Start fills the labels and decides on the offer box; later enables refresh the labels only,
    // and the box changes again through UpdateButton.
    UpdateLimitText();
    ShowOfferBox();
    // The popup lives under the UI root for the whole run; the listener stays with it.
    EventDispatcher::Instance().RegisterListener(EventID::BuySpecialOffer,
                                                 EventCallback::Bind(this, &MoreEnergyPopup::UpdateButton));
}

void MoreEnergyPopup::OnEnable() { UpdateLimitText(); }

void MoreEnergyPopup::ShowOfferBox() {
    eng::Button* offer = unlimitedEnergyBtn.Get();
    // The button's parent is switched, not the button, so whatever else sits in the offer's box
    // disappears with it.
    eng::Transform* box = offer ? offer->transform().parent() : nullptr;
    if (box) box->gameObject().SetActive(!Config::INFINITE_ENERGY);
}

void MoreEnergyPopup::UpdateLimitText() {
    if (eng::GameObject* badge = watchAdNoti.Get()) badge->SetActive(AdsLeft());
    if (eng::Button* b = adBtn.Get()) b->interactable = AdsLeft();
    if (eng::Button* b = gemBtn.Get()) b->interactable = GemsLeft();
    // The labels show what is left, not what was used: a limit of 5 with 2 used reads "Available:
    // 3/5". The energy is not clamped, so after a refill it may read 35/30.
    const int adLimit = Config::ENERGY_ADS_LIMIT, gemLimit = Config::ENERGY_GEM_LIMIT;
    if (eng::Text* t = adLimitTxt.Get())
        t->text = fmt::format("Available: {}/{}", adLimit - Config::ENERGY_ADS_COUNT, adLimit);
    if (eng::Text* t = gemLimitTxt.Get())
        t->text = fmt::format("Available: {}/{}", gemLimit - Config::ENERGY_GEM_COUNT, gemLimit);
    if (eng::Text* t = energyWallet.Get()) t->text = fmt::format("{}/{}", Config::ENERGY.Get(), Config::MAX_ENERGY);
}

void MoreEnergyPopup::ShowAdEnergy() {
    if (!AdsLeft()) return;
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        eng::Log::Warning("MoreEnergyPopup: no ad manager; no energy by ad");
        return;
    }
    ads->ShowRewardAd_CallBack(
        AnalyticsManager::RewardFor::Energy, [this](AdsManager::ADS_CALLBACK_STATE state) { AdEnergyCallback(state); },
        nullptr, this);
}

void MoreEnergyPopup::AdEnergyCallback(AdsManager::ADS_CALLBACK_STATE state) {
    if (state != AdsManager::ADS_CALLBACK_STATE::SUCCESS) return;
    // Checked again because the count may have changed since the ad was asked for. With one refill
    // left and two rewards arriving, the first is paid and the second ends here.
    if (!AdsLeft()) {
        eng::Log::Info("MoreEnergyPopup: today's ad refills are used up; the ad pays nothing");
        UpdateLimitText();
        return;
    }
    {
        // The block groups the used refill with its energy and ends the transaction before the
        // labels are redrawn.
        PrefsTransaction change;
        Config::ENERGY_ADS_COUNT += 1;
        Config::ENERGY += energyPerAd;
    }
    UpdateLimitText();
}

void MoreEnergyPopup::BuyEnergy() {
    if (!GemsLeft()) return;
    // A balance equal to the price is enough. When it is short, the popup closes before the shop's
    // gem tab opens, and no refill is counted.
    if (Config::GEM < energyGemPrice) {
        UIManager::Instance().HideMoreEnergyPopup(false);
        ShopRoute::Open(ShopRoute::Tab::Gem, false);
        return;
    }
    {
        // The test above keeps the balance from going below zero: 50 gems at a price of 50 leave
        // 0.
        PrefsTransaction change;
        Config::GEM -= energyGemPrice;
        Config::ENERGY += energyPerGem;
        Config::ENERGY_GEM_COUNT += 1;
    }
    UpdateLimitText();
}

void MoreEnergyPopup::ShowUnlimitedEnergyPack() {
    if (SpecialOfferManager* offers = SpecialOfferManager::Instance.Get()) offers->ShowUnlimitedEnergyPack();
}

// Runs after any special offer, as the event does not say which one was bought. UpdateWallet is
// posted last; currency headers answer it by testing their energy box again, which hides it if
// energy has become unlimited.
void MoreEnergyPopup::UpdateButton() {
    UIManager::Instance().HideMoreEnergyPopup(false);
    ShowOfferBox();
    EventDispatcher::Instance().PostEvent(EventID::UpdateWallet);
}

ENG_REGISTER_COMPONENT(MoreEnergyPopup, &MoreEnergyPopup::Reflect);

} // namespace game
