#pragma once
// The one way the currency header, the energy popup, the not-enough panel and the roster send the player to a tab
// of the shop.
namespace game {

class ShopRoute {
public:
    enum class Tab { Gem, Gold, Chest };
    // Opens the shop on a tab; `shopOpen`: the shop already shows, only the tab changes.
    static void Open(Tab tab, bool shopOpen);
};

} // namespace game
