/*
 * Decides which offers are up, opens their popup, and carries a purchase from the request to the
 * granted goods. Putting an offer on show writes an expiry into the profile, and
 * CheckExpirationSpecialOfferPack clears out what has run down. Two marks are kept apart: one says
 * an offer has been shown before, the other that it has been taken. BuyPack hands over to
 * ShopPurchases, which calls GrantOffer for the goods and then, through the callback,
 * OnBuyPackSuccess for the effects; the second adds no goods to the profile.
 */
#include "meta/shop/SpecialOfferManager.h"

#include <fmt/format.h>

#include <chrono>

#include "core/data/AssetsManager.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "meta/shop/ShopPanel.h"
#include "meta/shop/ShopPurchases.h"
#include "meta/shop/SpecialOfferPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
constexpr int kStarterPack = 1;
// GetDefaultPacksActive lists these until they are taken, with no expiry entry needed. Offer 4 is
// also the one ShowUnlimitedEnergyPack opens.
constexpr int kDefaultOffers[] = {3, 4};
constexpr int kUnlimitedEnergyOffer = 4;

// Logs an id that is missing and returns null, so callers must test the result.
const SpecialOfferSO* Offer(int id) {
    const SpecialOfferSO* offer = AssetsManager::Instance().GetSpecialOfferById(id);
    if (!offer) eng::Log::Error("SpecialOfferManager: no offer {} in the catalogue", id);
    return offer;
}

DateTime ExpiryOf(const SpecialOfferSO& offer) {
    // 24 hours become 1440 minutes from now; 0 hours give an entry that the next check removes.
    return Config::GetDateTimeNow() + std::chrono::minutes(offer.hoursExpiry * 60);
}

void AddKeys(SpecialItemType type, int amount) {
    switch (type) {
    case SpecialItemType::BronzeKey: Config::BRONZE_KEY_COUNT += amount; break;
    case SpecialItemType::SilverKey: Config::SILVER_KEY_COUNT += amount; break;
    case SpecialItemType::LuckyKey: Config::LUCKY_KEY_COUNT += amount; break;
    case SpecialItemType::GoldenKey: Config::GOLDEN_KEY_COUNT += amount; break;
    default: break;
    }
}
} // namespace

void SpecialOfferManager::Reflect(eng::Fields<SpecialOfferManager>& f) { (void)f; }

void SpecialOfferManager::Awake() {
    if (!Instance) Instance = this;
}

SpecialOfferPanel* SpecialOfferManager::OfferPanel() {
    // Looked up again at each call until found, so the answer can be null while no UI is up.
    if (!specialOfferPanel)
        if (UIManager* ui = UIManager::TryInstance()) specialOfferPanel = ui->GetSpecialOfferPanel();
    return specialOfferPanel.Get();
}

std::map<int, DateTime> SpecialOfferManager::CheckExpirationSpecialOfferPack() {
    std::map<int, DateTime> showing = Config::GetSpecialOfferShowing();
    const DateTime now = Config::GetDateTimeNow();
    // Ids are collected first and removed in a second loop, because erasing from the map while the
    // loop walks it would invalidate its iterator.
    std::vector<int> gone;
    for (const auto& [id, expiry] : showing) {
        const SpecialOfferSO* offer = AssetsManager::Instance().GetSpecialOfferById(id);
        // An entry goes at the very moment of its expiry, when the difference is zero. A hidden
        // offer goes whatever its time; an id the catalogue lacks stays until it runs out.
        if ((offer && offer->specialType == SpecialType::Hide) || expiry - now <= DateTime::duration::zero())
            gone.push_back(id);
    }
    for (int id : gone) {
        Config::RemoveSpecialOfferShowing(id);
        showing.erase(id);
    }
    return showing;
}

void SpecialOfferManager::OnShowSpecialOffer(const SpecialOfferSO* offer) {
    if (!offer || Config::GetSpecialOffer(offer->id)) return;
    SpecialOfferPanel* panel = OfferPanel();
    if (!panel) {
        eng::Log::Error("SpecialOfferManager: no offer panel under the UI root");
        return;
    }
    if (UIManager* ui = UIManager::TryInstance()) ui->BringToFront(*panel);
    panel->ShowPanelWithAnim();
    panel->Setup(*offer);
}

void SpecialOfferManager::OnShowSpecialOffer(int id) { OnShowSpecialOffer(Offer(id)); }

void SpecialOfferManager::PutOnShow(const SpecialOfferSO& offer) {
    Config::AddSpecialOfferShowing(offer.id, ExpiryOf(offer));
}

void SpecialOfferManager::ShowStarterPack() {
    if (Config::GetHadSpecialOffer(kStarterPack)) return;
    const SpecialOfferSO* offer = Offer(kStarterPack);
    if (!offer) return;
    OnShowSpecialOffer(offer);
    PutOnShow(*offer);
    // Reached only with a catalogue entry, so a missing offer is not marked and a later call tries
    // again. The mark is set even if no popup could open.
    Config::SetHadSpecialOffer(kStarterPack, true);
}

// Only an entry on show holds this back; the shown-before mark is set but not asked, so the same
// deal can return once its entry is removed.
void SpecialOfferManager::ShowBoxDeal(int boxDealId) {
    // An expired entry that no check has removed yet still counts as on show.
    if (Config::GetSpecialOfferShowing().count(boxDealId)) return;
    const SpecialOfferSO* offer = Offer(boxDealId);
    if (!offer) return;
    PutOnShow(*offer);
    OnShowSpecialOffer(offer);
    Config::SetHadSpecialOffer(boxDealId, true);
}

void SpecialOfferManager::ShowCharaterPack() {
    // Uses the cleaned map, so that a pair that has expired no longer blocks the next one.
    const std::map<int, DateTime> showing = CheckExpirationSpecialOfferPack();
    const std::vector<const SpecialOfferSO*> all = AssetsManager::Instance().GetSpecialOffersByType(SpecialType::Character);
    for (const SpecialOfferSO* offer : all)
        if (showing.count(offer->id)) return; // the previous pair is still on show
    std::vector<const SpecialOfferSO*> candidates;
    for (const SpecialOfferSO* offer : all)
        if (!Config::GetSpecialOffer(offer->id)) candidates.push_back(offer);
    const int n = static_cast<int>(candidates.size());
    if (n < 2) {
        eng::Log::Info("SpecialOfferManager: {} hero offer(s) left untaken; no pair to show", n);
        return;
    }
    // Two different picks: the second index skips the first.
    const int i = eng::Random::Range(0, n);
    const int j = eng::Random::Range(0, n - 1);
    // With n = 4 and i = 1, j values of 0, 1 and 2 become 0, 2 and 3: never i, and each of the
    // others is reached from one j.
    const int second = j >= i ? j + 1 : j;
    PutOnShow(*candidates[static_cast<size_t>(i)]);
    PutOnShow(*candidates[static_cast<size_t>(second)]);
    // Both go on show, but the popup opens for the second alone.
    OnShowSpecialOffer(candidates[static_cast<size_t>(second)]);
}

void SpecialOfferManager::ShowUnlimitedEnergyPack() { OnShowSpecialOffer(kUnlimitedEnergyOffer); }

std::vector<const SpecialOfferSO*> SpecialOfferManager::GettCharacterPacksActive() {
    std::vector<const SpecialOfferSO*> active;
    // Follows the map, so the result is in ascending id order; ids unknown to the catalogue are
    // passed over.
    for (const auto& [id, expiry] : CheckExpirationSpecialOfferPack())
        if (const SpecialOfferSO* offer = AssetsManager::Instance().GetSpecialOfferById(id);
            offer && offer->specialType == SpecialType::Character)
            active.push_back(offer);
    return active;
}

std::vector<const SpecialOfferSO*> SpecialOfferManager::GetDefaultPacksActive() {
    std::vector<const SpecialOfferSO*> active;
    for (int id : kDefaultOffers)
        if (const SpecialOfferSO* offer = Offer(id); offer && !Config::GetSpecialOffer(id)) active.push_back(offer);
    return active;
}

void SpecialOfferManager::BuyPack(const SpecialOfferSO& offer) {
    if (Config::GetSpecialOffer(offer.id)) return;
    if (offer.packID.empty()) {
        eng::Log::Error("SpecialOfferManager: offer {} has no store product; it cannot be bought", offer.id);
        return;
    }
    // The id is kept and the offer looked up again when the answer comes, so the callback does not
    // lean on a reference that may be stale by then. Passing this as owner keeps the callback from
    // running once the manager is gone.
    const int id = offer.id;
    ShopPurchases::Buy(offer.packID, this, [this, id] {
        if (const SpecialOfferSO* taken = Offer(id)) OnBuyPackSuccess(*taken);
    });
}

void SpecialOfferManager::GrantOffer(const SpecialOfferSO& offer, bool bursts) {
    // Goods and taken mark form one change. When GrantOnce is the caller, this sits inside its
    // transaction, together with the purchase token.
    PrefsTransaction change;
    const bool subscription = offer.specialType == SpecialType::Subscription;
    for (const SpecialItem& item : offer.items) AddRewardByType(item.type, item.amount, subscription, bursts);
    if (subscription) Config::SUBSCRIBE = true;
    Config::SetSpecialOffer(offer.id, true);
    // Posted after the mark, so a listener that asks finds the offer taken.
    EventDispatcher::Instance().PostEvent(EventID::BuySpecialOffer);
}

void SpecialOfferManager::OnBuyPackSuccess(const SpecialOfferSO& offer) {
    packInfo = &offer;
    UIManager& ui = UIManager::Instance();
    // Gathered first so that each burst plays at most once, however many gem or gold items there
    // are. GrantOnce had the goods granted without bursts, so none has played yet.
    bool gems = false, gold = false;
    for (const SpecialItem& item : offer.items) {
        gems = gems || item.type == SpecialItemType::Gem;
        gold = gold || item.type == SpecialItemType::Gold;
    }
    if (gems) ui.PlayGemFX();
    if (gold) ui.PlayCoinFX();
    ui.HideSpecialOfferPanel(false);
    ui.SetupSpecialOffer(offer.rewardsSprite, offer.characterId, offer.skinId, offer.FragmentsCharacter);
    if (ShopPanel* shop = ShopPanel::Instance.Get(); shop && shop->gameObject().activeInHierarchy() && shop->enabled())
        shop->OnSpecialOfferBuySuccess(offer.id);
}

void SpecialOfferManager::AddRewardByType(SpecialItemType type, int amount, bool subscription, bool bursts) {
    int hero = 0, skin = 0;
    // Fragments and skins are recognised by helpers that also give the hero and skin numbers, so
    // these types need no case below. Fragments add up: 15 held and 10 granted make 25.
    if (SpecialItemFragmentHero(type, hero)) {
        Config::SetCharacterFragment(hero, Config::GetCharacterFragment(hero) + amount);
        return;
    }
    if (SpecialItemSkin(type, hero, skin)) {
        Config::BuyCharacterSkin(hero, skin);
        return;
    }
    switch (type) {
    case SpecialItemType::BronzeKey:
    case SpecialItemType::SilverKey:
    case SpecialItemType::LuckyKey:
    case SpecialItemType::GoldenKey: AddKeys(type, amount); break;
    case SpecialItemType::UnlimitedEnergy:
        // A subscription does not set the lasting flag: RestoreAtStart counts only offers outside
        // a subscription, and would clear it at the next start unless another owned offer gives
        // it. NoAds below follows the same rule.
        if (!subscription) Config::INFINITE_ENERGY = true;
        break;
    case SpecialItemType::GemPerDay: Config::GEM += amount; break;
    case SpecialItemType::Gem:
        Config::GEM += amount;
        if (bursts) UIManager::Instance().PlayGemFX();
        break;
    case SpecialItemType::Gold:
        Config::GOLD += amount;
        if (bursts) UIManager::Instance().PlayCoinFX();
        break;
    case SpecialItemType::NoAds:
        if (!subscription) Config::NO_ADS = true;
        break;
    default: break; // UnlimitedFullSkin: the subscription itself owns every skin
    }
}

// The labels hold no amount; ItemLine puts it in front. A type without a case gives an empty text.
std::string SpecialOfferManager::GetItemName(SpecialItemType type) {
    switch (type) {
    case SpecialItemType::BronzeKey: return "Bronze Keys";
    case SpecialItemType::SilverKey: return "Silver Keys";
    case SpecialItemType::LuckyKey: return "Lucky Keys";
    case SpecialItemType::GoldenKey: return "Golden Keys";
    case SpecialItemType::UnlimitedEnergy: return "Unlimited Energy";
    case SpecialItemType::Char_0_Fragment: return "Ricky Fragments";
    case SpecialItemType::Char_1_Fragment: return "Shorty Fragments";
    case SpecialItemType::Char_2_Fragment: return "Snup Fragments";
    case SpecialItemType::Char_3_Fragment: return "Hunt Fragments";
    case SpecialItemType::Char_4_Fragment: return "Rockey Fragments";
    case SpecialItemType::Char_5_Fragment: return "Gunnar Fragments";
    case SpecialItemType::Char_6_Fragment: return "Flamer Fragments";
    case SpecialItemType::Char_7_Fragment: return "Electric Fragments";
    case SpecialItemType::Skin_1_Char_2: return "Skin Snup";
    case SpecialItemType::Skin_1_Char_3: return "Skin Hunt";
    case SpecialItemType::Skin_1_Char_4: return "Skin Rockey";
    case SpecialItemType::Skin_1_Char_5: return "Skin Gunnar";
    case SpecialItemType::Skin_2_Char_6: return "Chemander Skin";
    case SpecialItemType::Skin_3_Char_6: return "Metamorphosis Skin";
    case SpecialItemType::Skin_2_Char_7: return "DrStrangy Skin";
    case SpecialItemType::Skin_3_Char_7: return "Electro Skin";
    case SpecialItemType::GemPerDay: return "Gem/Day";
    case SpecialItemType::Gem: return "Gems";
    case SpecialItemType::Gold: return "Golds";
    case SpecialItemType::NoAds: return "No Ads";
    case SpecialItemType::UnlockFullSkin: return "Unlock Full Skin";
    }
    return "";
}

std::string SpecialOfferManager::ItemLine(const SpecialItem& item) {
    const std::string label = GetItemName(item.type);
    // Ten gems read "10 Gems", while no-ads reads "No Ads" even if its amount is 1.
    if (item.type == SpecialItemType::UnlimitedEnergy || item.type == SpecialItemType::NoAds ||
        item.type == SpecialItemType::UnlockFullSkin)
        return label;
    return fmt::format("{} {}", item.amount, label);
}

ENG_REGISTER_COMPONENT(SpecialOfferManager, &SpecialOfferManager::Reflect);

} // namespace game
