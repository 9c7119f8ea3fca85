#include "ui/menu/ShopRoute.h"

#include "ui/framework/UIManager.h"

namespace game {

void ShopRoute::Open(Tab tab, bool shopOpen) {
    (void)shopOpen; // the shop opens itself when it is not shown yet
    const ItemTypeShop shown = tab == Tab::Gem ? ItemTypeShop::Gem : tab == Tab::Chest ? ItemTypeShop::Chest : ItemTypeShop::Gold;
    UIManager::Instance().ShowShopTab(shown);
}

} // namespace game
