/*
 * Fills one shop card from its catalogue entry and pays out gold by one of two routes, which Setup
 * picks from the entry's currency. Setup must run first: it fetches packInfo, and the paying steps
 * do nothing while that is null. The gem route checks the balance, pays and grants at once, while
 * the ad route waits for a callback and counts the grant; both end in AddGold. The price field
 * serves both routes, as a cost in gems or as the number of ad grants in a day.
 */
#include "meta/shop/GoldPack.h"

#include <fmt/format.h>

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/RewardedAd.h"
#include "meta/shop/GemPack.h"
#include "meta/shop/ShopPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

void GoldPack::Reflect(eng::Fields<GoldPack>& f) {
    f("id", &GoldPack::id);
    f("packName", &GoldPack::packName);
    f("amountText", &GoldPack::amountText);
    f("priceText", &GoldPack::priceText);
    f("availableText", &GoldPack::availableText);
    f("itemImage", &GoldPack::itemImage);
    f("notifyAdsIcon", &GoldPack::notifyAdsIcon);
    f("buyBtn", &GoldPack::buyBtn);
}

void GoldPack::OnEnable() { Setup(); }

void GoldPack::Setup() {
    packInfo = AssetsManager::Instance().GetShopItemSOById(id);
    eng::Button* button = buyBtn.Get();
    // Setup runs at every enabling, so without this a card shown twice would buy twice on one
    // click. It comes before the null check, which leaves a card with no entry a button without
    // listeners.
    if (button) button->onClick.RemoveAllListeners();
    if (!packInfo) {
        eng::Log::Error("GoldPack: no shop item {}", id);
        return;
    }
    const bool byAd = packInfo->currency == GameConst::Currency::Ads;
    if (button) button->onClick.AddListener([this, byAd] { byAd ? OnAdsPack() : OnBuyPack(); }, this);
    if (byAd) UpdateStatusButton();
    else if (eng::GameObject* badge = notifyAdsIcon.Get()) badge->SetActive(false);
    if (eng::Text* name = packName.Get()) name->text = packInfo->itemName;
    if (eng::Text* amount = amountText.Get())
        amount->text = fmt::format("{} {}s", packInfo->amount, EnumNames<GameConst::ItemType>::names[static_cast<size_t>(packInfo->typeItem)]);
    if (eng::Image* image = itemImage.Get()) image->sprite = packInfo->sprite;
    if (eng::Text* price = priceText.Get(); price && !byAd) price->text = fmt::format("{}", packInfo->price);
}

void GoldPack::UpdateStatusButton() {
    if (packInfo)
        ShowAdsLeft(packInfo->price, Config::GOLD_ADS_COUNT, buyBtn.Get(), notifyAdsIcon.Get(), availableText.Get());
}

void GoldPack::OnBuyPack() {
    if (!packInfo) return;
    // The check and the payment use the same whole number of gems.
    const int cost = static_cast<int>(packInfo->price);
    if (Config::GEM < cost) {
        // The difference is negative here: 30 gems against a cost of 50 passes -20.
        if (ShopPanel* shop = ShopPanel::Instance.Get()) shop->OnNotEnoughResources(Currency::Gem, Config::GEM - cost);
        return;
    }
    // Lives to the end of the method, so the gems taken and the gold added by AddGold form one
    // change.
    PrefsTransaction change;
    Config::GEM -= cost;
    AddGold();
}

void GoldPack::AddGold() {
    if (!packInfo) return;
    UIManager::Instance().ShowRewardPanel(packInfo->sprite, fmt::format("{}", packInfo->amount));
    Config::GOLD += packInfo->amount;
    UIManager::Instance().PlayCoinFX();
}

void GoldPack::OnAdsPack() {
    AskRewardedAd(AnalyticsManager::RewardFor::GetResourceFree,
                  [this](AdsManager::ADS_CALLBACK_STATE state) { AdsPackResult(Succeeded(state)); }, this);
}

void GoldPack::AdsPackResult(bool success) {
    if (!success || !packInfo) return;
    // A late result after today's grants are used up pays nothing.
    if (Config::GOLD_ADS_COUNT < static_cast<int>(packInfo->price)) {
        PrefsTransaction change;
        AddGold();
        // A price of 3 pays at counts 0, 1 and 2; at 3 the test above fails.
        Config::GOLD_ADS_COUNT += 1;
    }
    UpdateStatusButton();
}

ENG_REGISTER_COMPONENT(GoldPack, &GoldPack::Reflect);

} // namespace game
