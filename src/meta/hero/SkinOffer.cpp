#include "meta/hero/SkinOffer.h"

#include <algorithm>

namespace game {

int SkinOffer::Shortfall(int goldBalance, int gemBalance) const {
    if (!PaidFromWallet()) return 0;
    return currency == Currency::Gem ? std::max(gemRequired - gemBalance, 0) : std::max(goldRequired - goldBalance, 0);
}

SkinOffer SkinOfferOf(const ScriptableCharacter& hero, int skin) {
    SkinOffer offer;
    const auto entry = std::find_if(hero.SkinsPrice.begin(), hero.SkinsPrice.end(),
                                    [skin](const SkinPrice& price) { return price.skinID == skin; });
    if (entry == hero.SkinsPrice.end() || entry->priceAmount < 0) return offer;
    offer.currency = entry->Type;
    offer.amount = static_cast<int>(entry->priceAmount);
    if (entry->Type == Currency::Money) {
        offer.sale = SkinOffer::Sale::Store;
        return offer;
    }
    offer.sale = SkinOffer::Sale::Wallet;
    // Gems pay a gem price; gold pays any other (an ad price included, as the price list reads it).
    if (entry->Type == Currency::Gem) offer.gemRequired = offer.amount;
    else offer.goldRequired = offer.amount;
    return offer;
}

} // namespace game
