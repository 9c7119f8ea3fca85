#pragma once
// One shop item: a gem or gold pack or a chest.
#include "core/data/GameConst.h"

#include <string>

namespace game {

struct ShopItemSO {
    int id = 0;         // the key the shop's tiles hold
    std::string packID; // store product key of an item sold for money
    std::string itemName;
    std::string sprite; // picture name
    GameConst::ItemType typeItem = GameConst::ItemType::Gem;
    int amount = 0;
    GameConst::Currency currency = GameConst::Currency::Gem;  // Ads: free for one rewarded ad
    float price = 0.0f;                                       // gems or gold; for an ad item, the ad grants a day
    GameConst::ConfigID configID = GameConst::ConfigID::None; // the gem pack's first-purchase flag
    ChestType chestType = ChestType::None;                    // the chest a chest item opens
    bool disable = false;
};

} // namespace game
