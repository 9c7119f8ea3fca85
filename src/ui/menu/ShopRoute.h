#pragma once
// The one way the currency header, the energy popup and the not-enough panel send the player to a tab
// of the shop. The shop is not built yet: the route names the screen and tab it would open.
namespace game {

class ShopRoute {
public:
    enum class Tab { Gem, Gold };
    // Opens the shop on a tab; `shopOpen`: the shop already shows, only the tab changes.
    static void Open(Tab tab, bool shopOpen);
};

} // namespace game
