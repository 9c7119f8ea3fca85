#pragma once
// The shop: a strip of five tabs (special offers, chests, gold packs, gem packs, the arena), the cards of
// each tab, the chest-odds popup and the chest badges. Other screens open it on a tab by kind of goods.
#include <vector>

#include "core/data/GameConst.h"
#include "core/events/EventDispatcher.h"
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class ChestInfoShopPanel;
class NotEnoughResourcesPanel;
class SpecialOfferPack;
class TabSwitcher;

class ShopPanel : public BasePanel {
    ENG_COMPONENT(ShopPanel)
public:
    // ---- editor data
    eng::Handle<eng::Button> closeBtn;
    eng::Button* BackKeyButton() const override { return closeBtn.Get(); }
    std::vector<eng::Handle<SpecialOfferPack>> specialOfferPacks;
    std::vector<eng::Handle<SpecialOfferPack>> specialOfferPackDefaults;
    eng::Handle<ChestInfoShopPanel> chestInfoShopPanelPanel;
    eng::Handle<eng::GameObject> notifyBtnChest, notifyChest;
    eng::Handle<TabSwitcher> tabSwitcher;
    // Found under the UI root when the shop starts.
    eng::Handle<NotEnoughResourcesPanel> notEnoughResourcesPanel;

    static inline eng::Handle<ShopPanel> Instance;

    static void Reflect(eng::Fields<ShopPanel>& f);
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void SwitchTab(ItemTypeShop typeShop);
    static void HideShopPanel();
    void OnOpenInfoItem(ChestType type);
    // `amount`: the balance minus the price (negative); the panel shows the shortfall.
    void OnNotEnoughResources(Currency currency, int amount);
    void OnSpecialOfferBuySuccess(int id);
    void UpdateStatusNotifyChest();
    void FilterSpecialOffer();

private:
    void PointAtClose();
};

} // namespace game
