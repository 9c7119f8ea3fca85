#pragma once
// A gold card of the shop: gold once per rewarded ad up to a daily limit, or in exchange for gems.
#include "core/data/ShopItemSO.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

namespace game {

class GoldPack : public eng::Component {
    ENG_COMPONENT(GoldPack)
public:
    // ---- editor data
    int id = 0;
    eng::Handle<eng::Text> packName, amountText, priceText, availableText;
    eng::Handle<eng::Image> itemImage;
    eng::Handle<eng::GameObject> notifyAdsIcon;
    eng::Handle<eng::Button> buyBtn;
    const ShopItemSO* packInfo = nullptr;

    static void Reflect(eng::Fields<GoldPack>& f);
    void OnEnable() override;

    void Setup();
    void UpdateStatusButton();
    void OnBuyPack();
    void AddGold();
    void OnAdsPack();
    // The rewarded ad's result: one grant on success, while today's grants last.
    void AdsPackResult(bool success);
};

} // namespace game
