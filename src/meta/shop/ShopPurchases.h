#pragma once
// Everything the shop sells for money goes through the store: the money gem packs, the special offers
// (with the subscription, no-ads and unlimited energy) and the money skins. Goods are granted only for a
// purchase the store confirms, once per purchase: the grant and the mark of that purchase are one profile
// change, and the store is told the goods were delivered afterwards. A purchase confirmed while the game
// was away is granted at the next start, and the entitlements are read from the store's owned purchases.
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace eng {
class Engine;
} // namespace eng

namespace game {

class ShopPurchases {
public:
    // The store product of a hero's skin sold for money.
    static std::string SkinProductId(int hero, int skin);
    // Buys a product. On a confirmed purchase the goods go into the profile, then `onGranted` runs, only
    // while `owner` (the screen that asked) still exists. Cancelled, pending and failed purchases grant
    // nothing; a pending one is granted at a later start once the store confirms it.
    static void Buy(const std::string& productId, eng::Object* owner, std::function<void()> onGranted);
    // The roster's way to buy a skin whose price is money; `onGranted` runs after the skin is owned.
    static void BuySkin(int hero, int skin, eng::Object* owner, std::function<void()> onGranted);
    // At start: grants every confirmed purchase not granted yet, then sets no-ads, the subscription and
    // unlimited energy from what the store says is owned.
    static void RestoreAtStart();
    // The store's price label of a product; empty when the store does not sell it.
    static std::string PriceText(const std::string& productId);

    // The stand-in store sells the game's products at their catalogue prices and answers as `answer` says
    // ("confirm", "cancel", "pending", "fail"; empty keeps confirm).
    static void ConfigureStandIn(eng::Engine& engine, const std::string& answer);

    static constexpr const char* kGrantedKey = "store_granted_purchases";

private:
    // Grants one confirmed purchase unless it was granted before; true when it granted now.
    static bool GrantOnce(const std::string& token, const std::string& productId);
    static bool GrantGoods(const std::string& productId);
};

} // namespace game
