#pragma once
// The popup that shows the player what was just received: one item with its amount, or a row of items
// coming in one after another. It shows and grants nothing itself: the screen that pays shows it through
// the UI root's reward entry points. Its full-screen close button does nothing until the set-up is done.
#include <string>
#include <vector>

#include "core/data/ChestPackFragmentCharacter.h"
#include "core/data/GameConst.h"
#include "core/data/RewardSprite.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

namespace game {

struct ScriptableCharacter;

class GetRewardPopup : public BasePanel {
    ENG_COMPONENT(GetRewardPopup)
public:
    // ---- editor data
    eng::Handle<eng::Image> image, light, lightItems;
    eng::Handle<eng::Button> closePanel;
    eng::Handle<eng::GameObject> itemPanel, chestPanel, itemsPanel, skeletonPanel, chestPanelDummy, specialOfferPanel;
    std::string cFrame, bFrame, aFrame, sFrame;
    eng::Handle<eng::Text> amountText;
    float fillAmountDuration = 0.5f;
    // Item-row slots: child 0 an image, child 1 a text; each carries a UIAnimation.
    std::vector<eng::Handle<eng::GameObject>> items;
    // Chest and offer views: the prefab of a fragment tile and the row the tiles of one reward go in.
    std::string fragmentTilePrefab;
    eng::Handle<eng::GameObject> fragmentPanel;
    // The chest view's chest, drawn as the opened kind's picture; may be absent.
    eng::Handle<eng::Image> chestImage;
    // Skin and offer views: the hero's name and still portrait in place of a model; the offer's icons
    // (child 0: the amount).
    eng::Handle<eng::Text> skinHeroText, offerHeroText;
    eng::Handle<eng::Image> skinHeroImage, offerHeroImage;
    std::vector<eng::Handle<eng::Image>> images;

    static void Reflect(eng::Fields<GetRewardPopup>& f);

    eng::Task<void> SetupImage(std::string sprite, std::string amount);
    eng::Task<void> SetupItems(std::vector<RewardSprite> rewards);
    eng::Task<void> SetupOpenChest(std::vector<ChestPackFragmentCharacter> frags, ChestType type);
    eng::Task<void> SetupMixAndMatchPanel(int id, int skin);
    eng::Task<void> SetupSpecialOffer(std::vector<RewardSprite> rewards, int character, int skin,
                                      std::vector<ChestPackFragmentCharacter> frags);
    void HidePopup();
    std::string GetRaritySpriteByTier(int tier) const;

    // Plays "Congrats" and hides every view; the set-up shows its own.
    void OnEnable() override;

private:
    // A wait of `seconds` on game time, in whole milliseconds.
    static eng::Task<void> Wait(float seconds);
    void FillLight(eng::Image* target, float duration);
    void ArmClose();
    // One fragment tile per entry under the chest view's row, after clearing an earlier opening's.
    void FillFragments(const std::vector<ChestPackFragmentCharacter>& frags);
    // A hero's portrait in a view's picture slot, or the slot hidden for no hero.
    void ShowPortrait(const eng::Handle<eng::Image>& slot, const ScriptableCharacter* hero);
};

} // namespace game
