#pragma once
// A chest card of the shop: opens one or ten chests of its kind with keys, with gems, or (for the chest
// paid by ad) by a rewarded ad up to a daily limit. Each chest draws a tier by the chest's weights, then a
// hero of that tier uniformly, and grants that hero fragments; a hero drawn again in one batch gets a
// random amount more. The batch shows in the reward popup.
#include <string>
#include <vector>

#include "core/data/ChestInfoSO.h"
#include "core/data/ChestPackFragmentCharacter.h"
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

class ChestPack : public eng::Component {
    ENG_COMPONENT(ChestPack)
public:
    using FragmentCharacter = ChestPackFragmentCharacter;

    // ---- editor data
    ChestType chestType = ChestType::LuckyChest;
    eng::Handle<eng::Text> packName;
    eng::Handle<eng::Image> itemImage;
    eng::Handle<eng::GameObject> keyGroup;
    eng::Handle<eng::Button> buyBtn, buy10Btn;
    eng::Handle<eng::Image> key1, key10;
    eng::Handle<eng::Text> priceText, price10Text;
    eng::Handle<eng::GameObject> adsGroup; // may be absent
    eng::Handle<eng::Button> adsBtn;
    eng::Handle<eng::Text> availableText;
    eng::Handle<eng::GameObject> notifyAdsIcon;
    std::string bronzeKey, silverKey, goldenKey, luckyKey, gem;
    eng::Handle<eng::Button> infoBtn;
    const ShopItemSO* packInfo = nullptr;

    static void Reflect(eng::Fields<ChestPack>& f);
    void Start() override;
    void OnEnable() override;

    void Setup();
    void OpenChest(int turn);
    std::vector<FragmentCharacter> GetFragment(int turnNum);
    TierPercent RandomTierPercent() const;
    // A hero of the tier, uniformly; -1 when the tier has none.
    static int GetCharacterTier(Tier tier);
    void UseKey(int keyNum);
    void OnUnlockPack(int turn);
    void OnBuyPack(int turn);
    void OnAdsPack();
    // The rewarded ad's result: one chest on success.
    void AdsPackResult(bool success);
    void UpdateAdsGroup();
    int GetKeyAmount() const;
    std::string GetKeySprite() const;
    void ShowInfo();

    // The draw of one chest kind's weights (no card needed).
    static TierPercent RandomTierPercent(const std::vector<TierPercent>& rows);
    // Draws turnNum chests of a kind, stores the fragments and counts the chests.
    static std::vector<FragmentCharacter> DrawChests(ChestType type, int turnNum);

    static std::vector<FragmentCharacter> DrawChestsCounted(ChestType type, int turnNum, bool count);

private:
    void Refresh();
    void ShowOpened(const std::vector<FragmentCharacter>& frags, int turn);
    bool started_ = false;
};

} // namespace game
