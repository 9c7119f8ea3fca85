/*
 * Draws one achievement and pays its next milestone. Setup reads the counter and the claimed index
 * from Config, chooses the progress, claim or completed view, and remembers the index in
 * shownIndex_. ClaimReward, reached from the plain button or a successful ad, holds that index
 * against the profile again before it pays. It then shows the reward, renews the claim flag and
 * calls InitAchievement on the quest panel.
 */
#include "meta/rewards/AchievementCard.h"

#include <fmt/format.h>

#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/ui/Slider.h"
#include "meta/RewardedAd.h"
#include "meta/ScreenBits.h"
#include "meta/rewards/QuestPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

void AchievementCard::Reflect(eng::Fields<AchievementCard>& f) {
    f("avatar", &AchievementCard::avatar);
    f("rewardImage", &AchievementCard::rewardImage);
    f("nameText", &AchievementCard::nameText);
    f("descriptionText", &AchievementCard::descriptionText);
    f("processText", &AchievementCard::processText);
    f("rewardAmountText", &AchievementCard::rewardAmountText);
    f("completeText", &AchievementCard::completeText);
    f("claimBtn", &AchievementCard::claimBtn);
    f("x2Btn", &AchievementCard::x2Btn);
    f("processSlider", &AchievementCard::processSlider);
    f("stars", &AchievementCard::stars);
    f("claimPanel", &AchievementCard::claimPanel);
    f("processPanel", &AchievementCard::processPanel);
    f("rewardPanel", &AchievementCard::rewardPanel);
    f("completePanel", &AchievementCard::completePanel);
    f("gold", &AchievementCard::gold);
    f("gem", &AchievementCard::gem);
    f("luckyKey", &AchievementCard::luckyKey);
    f("silverKey", &AchievementCard::silverKey);
    f("goldenKey", &AchievementCard::goldenKey);
}

void AchievementCard::Setup(const AchievementSO& achievement) {
    // Kept as a pointer and read again in ClaimReward, so the achievement must stay alive as long
    // as the card can be claimed.
    achievementInfo = &achievement;
    // Everything is hidden first because the branches below only switch things on; a card set up a
    // second time would otherwise keep the stars and panels of its earlier state.
    for (auto& star : stars) Show(star, false);
    for (auto* view : {&claimPanel, &processPanel, &rewardPanel, &completePanel}) Show(*view, false);
    SetSprite(avatar, achievement.avatar);

    // The stars of the claimed milestones.
    const int counter = Config::GetNumberAchievementByType(achievement.goalType);
    // The number of claimed milestones is also the index of the next one: with 2 claimed, stars 0
    // and 1 light up and milestone 2 is shown.
    const int index = Config::GetAchievementClaimedIndex(achievement.goalType);
    shownIndex_ = index;
    for (int i = 0; i < index && i < static_cast<int>(stars.size()); ++i) Show(stars[static_cast<size_t>(i)], true);

    // The next milestone (the last one once all are claimed).
    if (achievement.milestones.empty()) {
        eng::Log::Warning("AchievementCard: achievement {} has no milestones", EnumName(achievement.goalType));
        return;
    }
    const Milestone& milestone = achievement.GetMilestoneByIndex(index);
    SetText(rewardAmountText, fmt::format("{}", milestone.reward.amount));
    SetText(descriptionText, milestone.description);
    // Reward and goal type are copied to the card, because ClaimReward runs later from a callback
    // and pays from these fields.
    reward = milestone.reward;
    goalType = achievement.goalType;

    if (index < achievement.GetMilestoneSize()) {
        Show(rewardPanel, true);
        SetSprite(rewardImage, GetSpriteByType(reward.type));
        // A goal counts as reached on equality: for goal 10, a counter of 9 shows "9/10" and a
        // counter of 10 opens the claim.
        if (counter < milestone.goal) {
            Show(processPanel, true);
            SetText(processText, fmt::format("{}/{}", counter, milestone.goal));
            if (eng::Slider* s = processSlider.Get()) {
                s->minValue = 0;
                s->maxValue = static_cast<float>(milestone.goal);
                s->SetValueWithoutNotify(static_cast<float>(counter));
            }
        } else {
            Show(claimPanel, true);
            Rebind(claimBtn, this, [this] { ClaimReward(false); });
            Rebind(x2Btn, this, [this] {
                AskRewardedAd(
                    AnalyticsManager::RewardFor::GetX2RewardAchievement,
                    [this](AdsManager::ADS_CALLBACK_STATE state) {
                        // Without a successful ad nothing is granted and the claimed index does
                        // not move.
                        if (Succeeded(state)) ClaimReward(true);
                    },
                    this);
            });
        }
    } else {
        // The reward panel stays hidden here, since no milestone is left to pay.
        Show(completePanel, true);
        SetText(completeText, fmt::format("Total: {}", counter));
    }
    SetText(nameText, achievement.achievementName);
}

std::string AchievementCard::GetSpriteByType(ItemTypeShop type) const {
    switch (type) {
    case ItemTypeShop::Gem: return gem;
    case ItemTypeShop::Gold: return gold;
    case ItemTypeShop::SilverKey: return silverKey;
    case ItemTypeShop::GoldenKey: return goldenKey;
    case ItemTypeShop::LuckyKey: return luckyKey;
    default: return "";
    }
}

// Adds n as given, so any doubling must be done by the caller. Gems and gold also play their
// effect; the keys only change their count. ClaimReward calls this inside its transaction, so the
// balance is saved along with the claimed index.
bool AchievementCard::GrantReward(ItemTypeShop type, int n) {
    switch (type) {
    case ItemTypeShop::Gem:
        UIManager::Instance().PlayGemFX();
        Config::GEM += n;
        return true;
    case ItemTypeShop::Gold:
        UIManager::Instance().PlayCoinFX();
        Config::GOLD += n;
        return true;
    case ItemTypeShop::SilverKey: Config::SILVER_KEY_COUNT += n; return true;
    case ItemTypeShop::GoldenKey: Config::GOLDEN_KEY_COUNT += n; return true;
    case ItemTypeShop::LuckyKey: Config::LUCKY_KEY_COUNT += n; return true;
    default: return false;
    }
}

// Works in a fixed order: check against the profile, pay and advance in one transaction, disarm
// the card, show the reward, renew the flag, and refresh the quest panel last so that it draws
// from the updated profile.
void AchievementCard::ClaimReward(bool isAds) {
    if (!achievementInfo) return;
    // Only the milestone this card shows, and only while it is reached and unclaimed: a second claim of
    // the same card (a late ad result) would otherwise pay again or step past a milestone.
    const int index = Config::GetAchievementClaimedIndex(goalType);
    // With shownIndex_ 1 and a profile already at 2, the first test fails and nothing is paid. The
    // size test matters once all are claimed, when the lookup would give the last milestone again,
    // whose goal is already reached.
    const bool claimable = index == shownIndex_ && index < achievementInfo->GetMilestoneSize() &&
                           Config::GetNumberAchievementByType(goalType) >= achievementInfo->GetMilestoneByIndex(index).goal;
    if (!claimable) {
        eng::Log::Info("AchievementCard: milestone {} of {} is not claimable any more; nothing granted", shownIndex_,
                       EnumName(goalType));
        if (QuestPanel::Instance) QuestPanel::Instance->InitAchievement();
        return;
    }
    // A reward of 50 pays 50 from the plain button and 100 after an ad; the popup below shows the
    // same number.
    const int n = isAds ? reward.amount * 2 : reward.amount;
    {
        PrefsTransaction change; // the step and its pay land together
        Config::SetAchievementClaimedIndex(goalType, index + 1);
        if (!GrantReward(reward.type, n))
            eng::Log::Warning("AchievementCard: {} pays {}, which achievements do not give", EnumName(goalType),
                              EnumName(reward.type));
    }
    // No milestone has index -1, so this card cannot pay again until Setup gives it a new index.
    shownIndex_ = -1;
    if (QuestPanel::Instance) QuestPanel::Instance->ShowReward(GetSpriteByType(reward.type), n);
    // Cleared before the loop, which then checks every goal type, so that the flag reflects what
    // is still claimable and not the milestone just paid.
    Config::CAN_CLAIM_REWARD_ACHIEVEMENT = false;
    for (size_t i = 0; i < EnumCount<GoalType>(); ++i) Config::CheckCanClaimRewardAchievement(static_cast<GoalType>(i));
    if (QuestPanel::Instance) QuestPanel::Instance->InitAchievement();
}

ENG_REGISTER_COMPONENT(AchievementCard, &AchievementCard::Reflect);

} // namespace game
