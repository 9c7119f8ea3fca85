/*
 * Turns store purchases into goods in the profile, each purchase token at most once. Buy and
 * RestoreAtStart both go through GrantOnce, which looks the token up in a stored list, lets
 * GrantGoods match the product id to a pack, an offer or a skin, and writes the longer list in the
 * same transaction. The store is told of delivery only after that, so an interrupted delivery
 * comes up again at the next start and the token list stops a second grant. RestoreAtStart also
 * rebuilds the lasting entitlements from what the store lists as owned.
 */
#include "meta/shop/ShopPurchases.h"

#include <fmt/format.h>

#include <set>

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "core/profile/ProfileEncoding.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/BillingStandIn.h"
#include "meta/shop/GemPack.h"
#include "meta/shop/SpecialOfferManager.h"

namespace game {

namespace {
eng::sdk::Billing& Store() { return eng::Engine::Get().GetService<eng::sdk::BillingService>().billing(); }

// Splits the stored text at the bars and drops empty pieces: "a||b" gives a and b. Empty text
// gives an empty set, after one pass that finds neither a token nor a bar.
std::set<std::string> GrantedTokens() {
    std::set<std::string> tokens;
    const std::string text = Config::Store().GetString(ShopPurchases::kGrantedKey, "");
    size_t start = 0;
    // The equal case covers text that ends in a bar: for "a|" start reaches 2, the length, where
    // substr still yields an empty string.
    while (start <= text.size()) {
        const size_t bar = text.find('|', start);
        const std::string token = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!token.empty()) tokens.insert(token);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return tokens;
}

bool ParseSkinProduct(const std::string& productId, int& hero, int& skin) {
    char tail = 0;
    // The extra %c catches trailing text: "skin.6.2" fills two values and passes, "skin.6.2x"
    // fills three and is refused. A refusal may still have written hero or skin.
    return std::sscanf(productId.c_str(), "skin.%d.%d%c", &hero, &skin, &tail) == 2;
}

// What a product's goods are worth in the store's currency, from the catalogue.
struct Priced {
    std::string id;
    double price;
};
// Packs and offers with an empty packID are left out, while skins get an id built from the hero
// and skin numbers, the same one that BuySkin asks for.
std::vector<Priced> Catalogue() {
    std::vector<Priced> products;
    const AssetsManager& assets = AssetsManager::Instance();
    for (const ShopItemSO& item : assets.shopList)
        if (item.currency == GameConst::Currency::Money && !item.packID.empty()) products.push_back({item.packID, item.price});
    for (const SpecialOfferSO& offer : assets.specialOfferList)
        if (!offer.packID.empty()) products.push_back({offer.packID, offer.price});
    for (const ScriptableCharacter& hero : assets.charactersList)
        for (const SkinPrice& price : hero.SkinsPrice)
            if (price.Type == Currency::Money)
                products.push_back({ShopPurchases::SkinProductId(hero.ID, price.skinID), price.priceAmount});
    return products;
}
} // namespace

std::string ShopPurchases::SkinProductId(int hero, int skin) { return fmt::format("skin.{}.{}", hero, skin); }

void ShopPurchases::ConfigureStandIn(eng::Engine& engine, const std::string& answer) {
    auto* standIn = dynamic_cast<eng::sdk::BillingStandIn*>(&engine.GetService<eng::sdk::BillingService>().billing());
    if (!standIn) return;
    // An answer that cannot be parsed leaves the current one in force.
    if (const auto parsed = eng::sdk::ParseStoreAnswer(answer.empty() ? "confirm" : answer)) standIn->SetAnswer(*parsed);
    for (const Priced& p : Catalogue()) standIn->AddProduct({p.id, p.price, fmt::format("${:.2f}", p.price)});
}

std::string ShopPurchases::PriceText(const std::string& productId) {
    const auto found = Store().QueryProducts({productId});
    return found.empty() ? "" : found.front().priceText;
}

bool ShopPurchases::GrantGoods(const std::string& productId) {
    const AssetsManager& assets = AssetsManager::Instance();
    for (const ShopItemSO& item : assets.shopList)
        if (item.packID == productId && item.currency == GameConst::Currency::Money) {
            GemPack::GrantPack(item);
            return true;
        }
    if (const SpecialOfferSO* offer = assets.GetSpecialOfferByPackId(productId)) {
        // Without bursts, because this also runs at start; after a purchase on screen the callback
        // plays them.
        SpecialOfferManager::GrantOffer(*offer, false);
        return true;
    }
    int hero = 0, skin = 0;
    // Tried last, and only for a hero the catalogue knows, so an id of the right shape is not
    // enough.
    if (ParseSkinProduct(productId, hero, skin) && assets.GetCharacterByID(hero)) {
        Config::BuyCharacterSkin(hero, skin);
        return true;
    }
    return false;
}

bool ShopPurchases::GrantOnce(const std::string& token, const std::string& productId) {
    std::set<std::string> granted = GrantedTokens();
    if (granted.count(token)) return false;
    {
        // The goods and the mark of this purchase reach the disk together, or neither does.
        PrefsTransaction change;
        if (!GrantGoods(productId)) {
            eng::Log::Error("Store: the purchase {} is of \"{}\", which the game does not sell; nothing granted", token,
                            eng::Log::Excerpt(productId));
            return false;
        }
        granted.insert(token);
        // The set is written back whole, joined by bars: a and b become "a|b". GrantedTokens
        // splits at the same sign, so a token must not contain it.
        std::string text;
        for (const std::string& t : granted) text += (text.empty() ? "" : "|") + t;
        Config::Store().SetString(kGrantedKey, text);
    }
    eng::Log::Info("Store: {} granted", productId);
    return true;
}

void ShopPurchases::Buy(const std::string& productId, eng::Object* owner, std::function<void()> onGranted) {
    // The store may answer after the asking screen is gone, so a handle is kept, not the pointer.
    // An empty handle alone cannot tell a screen that has gone from a call made without one;
    // hadOwner can.
    eng::Handle<eng::Object> asker(owner);
    const bool hadOwner = owner != nullptr;
    Store().Purchase(productId, [productId, asker, hadOwner, onGranted](const eng::sdk::PurchaseResult& result) {
        switch (result.outcome) {
        case eng::sdk::PurchaseOutcome::Confirmed: break;
        case eng::sdk::PurchaseOutcome::Cancelled: eng::Log::Info("Store: {} cancelled", productId); return;
        case eng::sdk::PurchaseOutcome::Pending:
            eng::Log::Info("Store: {} pending; granted once the store confirms it", productId);
            return;
        case eng::sdk::PurchaseOutcome::Failed:
            eng::Log::Warning("Store: {} failed: {}", productId, result.error);
            return;
        }
        const bool now = GrantOnce(result.purchase.token, result.purchase.productId);
        Store().Acknowledge(result.purchase.token);
        // The screen that asked shows what came, if it is still there.
        if (now && onGranted && (!hadOwner || asker)) onGranted();
    });
}

void ShopPurchases::BuySkin(int hero, int skin, eng::Object* owner, std::function<void()> onGranted) {
    Buy(SkinProductId(hero, skin), owner, std::move(onGranted));
}

void ShopPurchases::RestoreAtStart() {
    const AssetsManager& assets = AssetsManager::Instance();
    // All start false, so an entitlement the store no longer lists is withdrawn below.
    bool noAds = false, subscribe = false, unlimited = false;
    for (const eng::sdk::StorePurchase& owned : Store().QueryPurchases()) {
        if (!owned.acknowledged) {
            GrantOnce(owned.token, owned.productId);
            Store().Acknowledge(owned.token);
        }
        const SpecialOfferSO* offer = assets.GetSpecialOfferByPackId(owned.productId);
        if (!offer) continue;
        // A subscription sets its own flag alone; its items do not count as lasting no-ads or
        // energy, just as AddRewardByType passes over them.
        if (offer->specialType == SpecialType::Subscription) subscribe = true;
        else
            for (const SpecialItem& item : offer->items) {
                noAds = noAds || item.type == SpecialItemType::NoAds;
                unlimited = unlimited || item.type == SpecialItemType::UnlimitedEnergy;
            }
    }
    // A profile value alone is no proof of a purchase: the store's owned goods decide.
    PrefsTransaction change;
    if (Config::NO_ADS != noAds) Config::NO_ADS = noAds;
    if (Config::SUBSCRIBE != subscribe) Config::SUBSCRIBE = subscribe;
    if (Config::INFINITE_ENERGY != unlimited) Config::INFINITE_ENERGY = unlimited;
}

} // namespace game
