/*
 * Runs the chain of free items, where Config::CURRENT_INDEX_FREE_SHOP holds the id of the last one
 * taken. Each item sets its marks from that index in Start, and UpdateStatusButton arms only the
 * item whose id is one higher. Taking it, directly or after an ad, ends in GetRewardAd, which
 * moves the index, grants the goods and wakes nextItem. The ids must therefore rise by one along
 * the nextItem links.
 */
#include "meta/shop/FreeShopPanel.h"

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
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
void Show(const eng::Handle<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
} // namespace

void FreeShopPanel::Reflect(eng::Fields<FreeShopPanel>& f) {
    ReflectPanel(f);
    f("closeBtn", &FreeShopPanel::closeBtn);
}

void FreeShopPanel::Awake() {
    BasePanel::Awake();
    BindButton(closeBtn, this, [this] { HidePanelWithAnim(); });
}

void ItemFreeShop::Reflect(eng::Fields<ItemFreeShop>& f) {
    f("id", &ItemFreeShop::id);
    f("nextItem", &ItemFreeShop::nextItem);
    f("amount", &ItemFreeShop::amount);
    f("itemImage", &ItemFreeShop::itemImage);
    f("watchAdsBtn", &ItemFreeShop::watchAdsBtn);
    f("watchedGo", &ItemFreeShop::watchedGo);
    f("lockImage", &ItemFreeShop::lockImage);
    f("noti", &ItemFreeShop::noti);
}

// Sets the marks by comparing the item's id with the index. With an index of 2, items 1 and 2 show
// as taken, item 3 is opened by UpdateStatusButton and the rest stay locked.
void ItemFreeShop::Start() {
    freeShopInfo = AssetsManager::Instance().GetFreeShopItemById(id);
    if (!freeShopInfo) {
        eng::Log::Error("ItemFreeShop: no free-shop item {}", id);
        return;
    }
    if (eng::Text* text = amount.Get())
        text->text = fmt::format("{} {}", freeShopInfo->amount, GetNameItem(freeShopInfo->amount > 1));
    if (eng::Image* image = itemImage.Get()) {
        image->sprite = freeShopInfo->itemImage;
        image->SetNativeSize();
    }
    const int i = Config::CURRENT_INDEX_FREE_SHOP;
    Show(watchedGo, i >= id);
    Show(lockImage, i < id);
    Show(noti, false);
    // Comes last because it undoes the lock and the hidden badge for the next item in line.
    UpdateStatusButton();
}

// Called by the item's own Start and by the previous item once that is taken, so old listeners are
// cleared before one is added.
void ItemFreeShop::UpdateStatusButton() {
    // Only the next item to take does anything.
    if (id != Config::CURRENT_INDEX_FREE_SHOP + 1) return;
    if (eng::Button* b = watchAdsBtn.Get()) {
        b->onClick.RemoveAllListeners();
        if (id == 1) b->onClick.AddListener([this] { GetRewardAd(); }, this);
        else b->onClick.AddListener([this] { OnWatchAds(); }, this);
    }
    Show(lockImage, false);
    // The badge appears unless the taken mark is showing; an item without that mark counts as not
    // taken.
    eng::GameObject* taken = watchedGo.Get();
    Show(noti, !(taken && taken->activeSelf()));
}

void ItemFreeShop::OnWatchAds() {
    AskRewardedAd(AnalyticsManager::RewardFor::FreeShop,
                  [this](AdsManager::ADS_CALLBACK_STATE state) { GetReward(Succeeded(state)); }, this);
}

void ItemFreeShop::GetReward(bool success) {
    if (success) GetRewardAd();
}

// Both routes end here, the first item's tap and a successful ad. The id check also stops a second
// grant, because the index moves to this id on the first.
void ItemFreeShop::GetRewardAd() {
    // A late result for an item already taken (or not yet reached) grants nothing.
    if (!freeShopInfo || Config::CURRENT_INDEX_FREE_SHOP + 1 != id) return;
    {
        PrefsTransaction change;
        // Moved before the next item is updated below, since that item opens only when the index
        // is exactly one less than its id.
        Config::CURRENT_INDEX_FREE_SHOP = id;
        UIManager::Instance().ShowRewardPanel(freeShopInfo->itemImage, fmt::format("{}", freeShopInfo->amount));
        const int n = freeShopInfo->amount;
        switch (freeShopInfo->typeItem) {
        case ItemTypeShop::Gem:
            Config::GEM += n;
            UIManager::Instance().PlayGemFX();
            break;
        case ItemTypeShop::Gold: Config::GOLD += n; break;
        case ItemTypeShop::BronzeKey: Config::BRONZE_KEY_COUNT += n; break;
        case ItemTypeShop::SilverKey: Config::SILVER_KEY_COUNT += n; break;
        case ItemTypeShop::GoldenKey: Config::GOLDEN_KEY_COUNT += n; break;
        case ItemTypeShop::LuckyKey: Config::LUCKY_KEY_COUNT += n; break;
        // An unknown kind pays nothing, but the index has already moved, so the chain continues.
        default: eng::Log::Warning("ItemFreeShop: item {} is of a kind the free shop does not grant", id); break;
        }
    }
    Show(watchedGo, true);
    // A taken item keeps no listener, so further presses do not start another ad.
    if (eng::Button* b = watchAdsBtn.Get()) b->onClick.RemoveAllListeners();
    if (ItemFreeShop* next = nextItem.Get()) next->UpdateStatusButton();
    Show(noti, false);
}

// The caller asks for the plural when the amount is above one, giving "1 Gem" but "20 Gems".
// Unknown kinds and missing data give an empty name.
std::string ItemFreeShop::GetNameItem(bool isPlural) const {
    if (!freeShopInfo) return "";
    switch (freeShopInfo->typeItem) {
    case ItemTypeShop::Gem: return isPlural ? "Gems" : "Gem";
    case ItemTypeShop::Gold: return isPlural ? "Golds" : "Gold";
    case ItemTypeShop::BronzeKey: return isPlural ? "Bronze Keys" : "Bronze Key";
    case ItemTypeShop::SilverKey: return isPlural ? "Silver Keys" : "Silver Key";
    case ItemTypeShop::GoldenKey: return isPlural ? "Golden Keys" : "Golden Key";
    case ItemTypeShop::LuckyKey: return isPlural ? "Lucky Keys" : "Lucky Key";
    default: return "";
    }
}

ENG_REGISTER_COMPONENT(FreeShopPanel, &FreeShopPanel::Reflect);
ENG_REGISTER_COMPONENT(ItemFreeShop, &ItemFreeShop::Reflect);

} // namespace game
