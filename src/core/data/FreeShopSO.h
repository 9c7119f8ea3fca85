#pragma once
// One slot of the free shop.
#include "core/data/GameConst.h"

#include <string>

namespace game {

struct FreeShopSO {
    int id = 0; // slot number, compared with the profile's free-shop index
    int amount = 0;
    ItemTypeShop typeItem = ItemTypeShop::Gem;
    std::string itemImage; // picture name
};

} // namespace game
