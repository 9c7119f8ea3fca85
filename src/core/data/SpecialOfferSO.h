#pragma once
// A special offer: a bundle of goods shown for a limited time.
#include "core/data/ChestPackFragmentCharacter.h"
#include "core/data/GameConst.h"
#include "core/data/RewardSprite.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

struct SpecialItem {
    SpecialItemType type = SpecialItemType::BronzeKey;
    int amount = 0;
};

// One animation of a skeleton, shown looping in place of the offer's picture.
struct SkeletalAnimationReference {
    std::string skeletalData; // skeleton data name
    std::string animationName;
};

struct SpecialOfferSO {
    int id = 0;
    std::string packID; // store product key
    std::string itemName;
    std::string sprite; // picture name
    std::string bg;     // background picture name
    float price = 0.0f;
    std::vector<SpecialItem> items; // the goods granted
    bool disable = false;
    std::optional<SkeletalAnimationReference> animation;
    std::vector<RewardSprite> rewardsSprite;                    // pictures of the goods, for the reward popup
    std::vector<ChestPackFragmentCharacter> FragmentsCharacter; // hero fragments shown
    int characterId = -1;                                       // the hero the offer shows; negative: none
    int skinId = 0;                                             // the skin it shows
    SpecialType specialType = SpecialType::None;
    int hoursExpiry = 0; // hours on show once shown
};

// The hero whose fragments a Char_N_Fragment item grants; false for other goods.
bool SpecialItemFragmentHero(SpecialItemType type, int& hero);
// The hero and skin a Skin_K_Char_N item grants; false for other goods.
bool SpecialItemSkin(SpecialItemType type, int& hero, int& skin);

} // namespace game
