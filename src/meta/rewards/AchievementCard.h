#pragma once
// One achievement on the quest screen: the stars of its claimed milestones, the next milestone's reward
// and progress or claim, or its completed view. A claim is granted only for the milestone the card shows
// and only while it is still reached and unclaimed, so a late ad result never grants twice or skips one.
#include <string>
#include <vector>

#include "core/data/AchievementSO.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng

namespace game {

class AchievementCard : public eng::Component {
    ENG_COMPONENT(AchievementCard)
public:
    // ---- editor data
    eng::Handle<eng::Image> avatar, rewardImage;
    eng::Handle<eng::Text> nameText, descriptionText, processText, rewardAmountText, completeText;
    eng::Handle<eng::Button> claimBtn, x2Btn;
    eng::Handle<eng::Slider> processSlider;
    std::vector<eng::Handle<eng::GameObject>> stars;
    eng::Handle<eng::GameObject> claimPanel, processPanel, rewardPanel, completePanel;
    std::string gold, gem, luckyKey, silverKey, goldenKey;

    // ---- what the card shows
    Reward reward;
    GoalType goalType = GoalType::CollectGold;
    const AchievementSO* achievementInfo = nullptr;

    static void Reflect(eng::Fields<AchievementCard>& f);

    void Setup(const AchievementSO& achievement);
    // Grants the shown milestone's reward, doubled after a rewarded ad.
    void ClaimReward(bool isAds);
    // The icon of a reward type; empty for a type achievements do not pay.
    std::string GetSpriteByType(ItemTypeShop type) const;
    // Pays n of a reward type; false (nothing paid) for a type achievements do not pay.
    static bool GrantReward(ItemTypeShop type, int n);

private:
    int shownIndex_ = -1; // the milestone index the card was set up with
};

} // namespace game
