#pragma once
// The free shop: eight free items a day in a fixed order, the first for a tap, each other for a rewarded
// ad, each unlocked once the one before is taken. The profile's index counts today's items taken.
#include <string>

#include "core/data/FreeShopSO.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

namespace game {

class FreeShopPanel : public BasePanel {
    ENG_COMPONENT(FreeShopPanel)
public:
    eng::Handle<eng::Button> closeBtn;
    eng::Button* BackKeyButton() const override { return closeBtn.Get(); }
    static void Reflect(eng::Fields<FreeShopPanel>& f);
    void Awake() override;
};

class ItemFreeShop : public eng::Component {
    ENG_COMPONENT(ItemFreeShop)
public:
    // ---- editor data
    int id = 0; // 1..8, also the id of the item's data
    eng::Handle<ItemFreeShop> nextItem;
    eng::Handle<eng::Text> amount;
    eng::Handle<eng::Image> itemImage;
    eng::Handle<eng::Button> watchAdsBtn;
    eng::Handle<eng::GameObject> watchedGo, lockImage, noti;
    const FreeShopSO* freeShopInfo = nullptr;

    static void Reflect(eng::Fields<ItemFreeShop>& f);
    void Start() override;

    void UpdateStatusButton();
    void GetRewardAd();
    void OnWatchAds();
    void GetReward(bool success);
    std::string GetNameItem(bool isPlural) const;
};

} // namespace game
