#pragma once
// A gem card of the shop: gems once per rewarded ad up to a daily limit, or a pack bought through the
// store, worth twice its amount the first time each of the four packs is bought.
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

class GemPack : public eng::Component {
    ENG_COMPONENT(GemPack)
public:
    // ---- editor data
    int id = 0;
    eng::Handle<eng::Text> packName, amountText, availableText, priceText;
    eng::Handle<eng::Image> itemImage;
    eng::Handle<eng::Button> buyBtn;
    eng::Handle<eng::GameObject> notifyAdsIcon, ribbonX2;
    const ShopItemSO* packInfo = nullptr;

    static void Reflect(eng::Fields<GemPack>& f);
    void OnEnable() override;

    void UpdateStatusButton();
    bool GetValueFirstBuy() const;
    bool SetValueFirstBuy();
    // Buys the pack through the store.
    void BuyPack();
    // What the player sees of a bought pack: the reward popup with what came, the gem burst, the ribbon.
    void OnBuyPackSuccess(int turn);
    void AddGem(int turn);
    void OnAdsPack();
    // The rewarded ad's result: one grant on success, while today's grants last.
    void AdsPackResult(bool success);

    // The goods of a bought pack into the profile: the amount, twice on the first take; returns the times.
    static int GrantPack(const ShopItemSO& item);
    static bool FirstTakeFlag(GameConst::ConfigID id);
};

// The ad row of a gem or gold card: the button and badge while grants are left, and the day's label.
void ShowAdsLeft(float price, int used, eng::Button* button, eng::GameObject* badge, eng::Text* label);

} // namespace game
