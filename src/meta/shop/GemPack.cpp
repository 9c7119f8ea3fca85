/*
 * Runs a gem card that pays either through rewarded ads or through a store purchase. OnEnable
 * looks up the item and binds the one button to the route its currency calls for. The ad route
 * checks and raises Config::GEM_ADS_COUNT, then credits gems in AddGem. On the store route
 * GrantPack credits the gems, while OnBuyPackSuccess only displays them. The first-take flags in
 * Config link the two, deciding both the doubled grant and the ribbon.
 */
#include "meta/shop/GemPack.h"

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
#include "meta/shop/ShopPurchases.h"
#include "ui/framework/UIManager.h"

namespace game {

void ShowAdsLeft(float price, int used, eng::Button* button, eng::GameObject* badge, eng::Text* label) {
    // For ad cards the price is the daily number of grants: with a price of 5, a used count of 4
    // leaves the button active and 5 turns it off.
    const bool left = price > static_cast<float>(used);
    if (button) button->interactable = left;
    if (badge) badge->SetActive(left);
    if (label) label->text = fmt::format("AVAILABLE: {}/{}", 5 - used, price);
}

void GemPack::Reflect(eng::Fields<GemPack>& f) {
    f("id", &GemPack::id);
    f("packName", &GemPack::packName);
    f("amountText", &GemPack::amountText);
    f("availableText", &GemPack::availableText);
    f("priceText", &GemPack::priceText);
    f("itemImage", &GemPack::itemImage);
    f("buyBtn", &GemPack::buyBtn);
    f("notifyAdsIcon", &GemPack::notifyAdsIcon);
    f("ribbonX2", &GemPack::ribbonX2);
}

// True means the first purchase has already been made, so false is what earns the double amount.
bool GemPack::FirstTakeFlag(GameConst::ConfigID id) {
    switch (id) {
    case GameConst::ConfigID::GemPack1: return Config::GEM_PACK_1;
    case GameConst::ConfigID::GemPack2: return Config::GEM_PACK_2;
    case GameConst::ConfigID::GemPack3: return Config::GEM_PACK_3;
    case GameConst::ConfigID::GemPack4: return Config::GEM_PACK_4;
    case GameConst::ConfigID::None: break;
    }
    // A pack without a first-take flag never doubles.
    return true;
}

namespace {
void MarkFirstTake(GameConst::ConfigID id) {
    switch (id) {
    case GameConst::ConfigID::GemPack1: Config::GEM_PACK_1 = true; break;
    case GameConst::ConfigID::GemPack2: Config::GEM_PACK_2 = true; break;
    case GameConst::ConfigID::GemPack3: Config::GEM_PACK_3 = true; break;
    case GameConst::ConfigID::GemPack4: Config::GEM_PACK_4 = true; break;
    case GameConst::ConfigID::None: break;
    }
}
} // namespace

// Needs no card, only the item. For a pack of 100 gems the first call adds 200 and returns 2, and
// later calls add 100 and return 1.
int GemPack::GrantPack(const ShopItemSO& item) {
    PrefsTransaction change;
    int turn = 1;
    // The flag is read before it is set; marking it first would make the doubled amount
    // unreachable.
    if (!FirstTakeFlag(item.configID)) {
        turn = 2;
    MarkFirstTake(item.configID);
    }
    Config::GEM += turn * item.amount;
    return turn;
}

// True once the first purchase is used up. It is also false when the card has no item, so callers
// check packInfo as well.
bool GemPack::GetValueFirstBuy() const { return packInfo && FirstTakeFlag(packInfo->configID); }

// Marks the first purchase as used without granting gems; returns false if there is no item or the
// item has no flag.
bool GemPack::SetValueFirstBuy() {
    if (!packInfo || packInfo->configID == GameConst::ConfigID::None) return false;
    MarkFirstTake(packInfo->configID);
    return true;
}

void GemPack::OnEnable() {
    packInfo = AssetsManager::Instance().GetShopItemSOById(id);
    eng::Button* button = buyBtn.Get();
    // Cleared before the item check, so enabling the card again does not stack listeners and a
    // card without data has a dead button.
    if (button) button->onClick.RemoveAllListeners();
    if (!packInfo) {
        eng::Log::Error("GemPack: no shop item {}", id);
        return;
    }
    const bool byAd = packInfo->currency == GameConst::Currency::Ads;
    if (button) button->onClick.AddListener([this, byAd] { byAd ? OnAdsPack() : BuyPack(); }, this);
    if (byAd) {
        UpdateStatusButton();
    } else {
        if (eng::Text* price = priceText.Get()) price->text = ShopPurchases::PriceText(packInfo->packID);
        if (eng::GameObject* badge = notifyAdsIcon.Get()) badge->SetActive(false);
    }
    if (eng::Text* name = packName.Get()) name->text = packInfo->itemName;
    if (eng::Text* amount = amountText.Get())
        amount->text = fmt::format("{} {}s", packInfo->amount, EnumNames<GameConst::ItemType>::names[static_cast<size_t>(packInfo->typeItem)]);
    if (eng::Image* image = itemImage.Get()) image->sprite = packInfo->sprite;
    // The ribbon promises the double amount, so it is shown only on store packs whose first
    // purchase is still open; ad grants are paid once.
    if (eng::GameObject* ribbon = ribbonX2.Get()) ribbon->SetActive(!byAd && !GetValueFirstBuy());
}

void GemPack::UpdateStatusButton() {
    if (packInfo)
        ShowAdsLeft(packInfo->price, Config::GEM_ADS_COUNT, buyBtn.Get(), notifyAdsIcon.Get(), availableText.Get());
}

void GemPack::BuyPack() {
    if (!packInfo || packInfo->packID.empty()) return;
    const ShopItemSO* item = packInfo;
    // Read before the purchase starts, because the flag may be set by the time the callback runs,
    // and the popup would then show the single amount.
    const bool doubled = !GetValueFirstBuy();
    ShopPurchases::Buy(item->packID, this, [this, doubled] { OnBuyPackSuccess(doubled ? 2 : 1); });
}

// Does not touch Config::GEM, unlike AddGem. Crediting gems here as well would pay on top of
// GrantPack.
void GemPack::OnBuyPackSuccess(int turn) {
    if (eng::GameObject* ribbon = ribbonX2.Get()) ribbon->SetActive(false);
    if (!packInfo) return;
    UIManager::Instance().ShowRewardPanel(packInfo->sprite, fmt::format("{}", turn * packInfo->amount));
    UIManager::Instance().PlayGemFX();
}

// Shows and credits in one step, for the ad route. It opens no transaction itself; AdsPackResult
// holds one around the call.
void GemPack::AddGem(int turn) {
    if (!packInfo) return;
    UIManager::Instance().ShowRewardPanel(packInfo->sprite, fmt::format("{}", turn * packInfo->amount));
    Config::GEM += turn * packInfo->amount;
    UIManager::Instance().PlayGemFX();
}

void GemPack::OnAdsPack() {
    AskRewardedAd(AnalyticsManager::RewardFor::GetResourceFree,
                  [this](AdsManager::ADS_CALLBACK_STATE state) { AdsPackResult(Succeeded(state)); }, this);
}

void GemPack::AdsPackResult(bool success) {
    if (!success || !packInfo) return;
    // A late result after today's grants are used up pays nothing.
    if (Config::GEM_ADS_COUNT < static_cast<int>(packInfo->price)) {
        PrefsTransaction change;
        Config::GEM_ADS_COUNT += 1;
        AddGem(1);
    }
    // Runs for refused late results too, so the button and label catch up with the counter.
    UpdateStatusButton();
}

ENG_REGISTER_COMPONENT(GemPack, &GemPack::Reflect);

} // namespace game
