#pragma once
// What the roster asks for a skin: its price list entry read as a sale in gold or gems. A skin with no
// entry in the hero's price list is not for sale (it is won elsewhere, never handed out free), and one
// priced in money is sold only through the store.
#include "core/data/GameConst.h"
#include "core/data/ScriptableCharacter.h"

namespace game {

struct SkinOffer {
    enum class Sale { Wallet, Store, NotForSale };
    Sale sale = Sale::NotForSale;
    Currency currency = Currency::Gem;
    int goldRequired = 0; // the truncated price when paid in gold
    int gemRequired = 0;  // the truncated price when paid in gems
    int amount = 0;       // the truncated price, whatever pays it

    bool PaidFromWallet() const { return sale == Sale::Wallet; }
    // Gold or gems still missing for a wallet sale; 0 when the balance suffices.
    int Shortfall(int goldBalance, int gemBalance) const;
};

SkinOffer SkinOfferOf(const ScriptableCharacter& hero, int skin);

} // namespace game
