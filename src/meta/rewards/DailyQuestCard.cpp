/*
 * Shows one daily quest and pays its gold and points. The quest's record in Config decides the
 * view: below the goal it is progress, at the goal it is the claim or, once claimed, the done
 * view. Both claim buttons lead to GetReward, which reads the record afresh, pays in one
 * transaction and then has the quest panel show the reward and refresh.
 */
#include "meta/rewards/DailyQuestCard.h"

#include <fmt/format.h>

#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/ui/Slider.h"
#include "meta/RewardedAd.h"
#include "meta/ScreenBits.h"
#include "meta/rewards/QuestPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

using DailyQuestType = GameConst::DailyQuestType;

void DailyQuestCard::Reflect(eng::Fields<DailyQuestCard>& f) {
    f("avatar", &DailyQuestCard::avatar);
    f("nameText", &DailyQuestCard::nameText);
    f("descriptionText", &DailyQuestCard::descriptionText);
    f("processText", &DailyQuestCard::processText);
    f("rewardAmountText", &DailyQuestCard::rewardAmountText);
    f("completeText", &DailyQuestCard::completeText);
    f("pointText", &DailyQuestCard::pointText);
    f("claimBtn", &DailyQuestCard::claimBtn);
    f("x2Btn", &DailyQuestCard::x2Btn);
    f("processSlider", &DailyQuestCard::processSlider);
    f("claimPanel", &DailyQuestCard::claimPanel);
    f("processPanel", &DailyQuestCard::processPanel);
    f("rewardPanel", &DailyQuestCard::rewardPanel);
    f("completePanel", &DailyQuestCard::completePanel);
    f("gold", &DailyQuestCard::gold);
}

namespace {
// Parses the stored JSON of a quest. When that yields no record, a fresh one with no progress and
// no claim stands in, so Setup and GetReward need no case for a missing record.
Config::DailyQuestConfig Record(DailyQuestType type) {
    return Config::DailyQuestConfig::FromJson(Config::GetDailyQuest(type)).value_or(Config::DailyQuestConfig(false, 0, type));
}
} // namespace

void DailyQuestCard::Setup(const DailyQuestSO& quest) {
    dailyQuestInfo = &quest;
    Config::CheckCanClaimRewardDailyQuest(quest.goalType);

    // The reward view with the quest's gold and points.
    Show(claimPanel, false);
    Show(processPanel, false);
    Show(completePanel, false);
    // Shown for progress and claim alike; only the done view below hides it again.
    Show(rewardPanel, true);
    SetText(rewardAmountText, fmt::format("{}", quest.milestone.reward.amount));
    SetText(pointText, fmt::format("{}", quest.point));
    SetSprite(avatar, quest.avatar);
    SetText(nameText, quest.questName);
    SetText(descriptionText, quest.description);

    const Config::DailyQuestConfig record = Record(quest.goalType);
    const int goal = quest.milestone.goal;
    // Progress is tested before the claim mark, so a record below its goal shows progress whatever
    // its mark says. With goal 5, a Loot of 3 reads "3/5" and a Loot of 5 goes on to the branches
    // below.
    if (record.Loot < goal) {
        Show(processPanel, true);
        if (eng::Slider* s = processSlider.Get()) {
            s->minValue = 0;
            s->maxValue = static_cast<float>(goal);
            s->SetValueWithoutNotify(static_cast<float>(record.Loot));
        }
        SetText(processText, fmt::format("{}/{}", record.Loot, goal));
    } else if (record.IsClaimed) {
        Show(completePanel, true);
        SetText(completeText, fmt::format("total: {}", record.Loot));
        Show(rewardPanel, false);
    } else {
        Show(claimPanel, true);
        // The argument is the factor on the gold: 1 here, 2 after a successful ad.
        Rebind(claimBtn, this, [this] { GetReward(1); });
        Rebind(x2Btn, this, [this] {
            AskRewardedAd(
                AnalyticsManager::RewardFor::FreeShop,
                [this](AdsManager::ADS_CALLBACK_STATE state) {
                    if (Succeeded(state)) GetReward(2);
                },
                this);
        });
    }
}

// Checks the stored record and not the view on screen, since the ad callback can arrive long after
// Setup drew the buttons. The panel refresh comes last, after the claim is stored and the flag
// renewed.
void DailyQuestCard::GetReward(int turn) {
    if (!dailyQuestInfo) return;
    const DailyQuestSO& quest = *dailyQuestInfo;
    // The quest may have been claimed while an ad played: grant only what is still waiting.
    const Config::DailyQuestConfig record = Record(quest.goalType);
    if (record.IsClaimed || record.Loot < quest.milestone.goal) {
        eng::Log::Info("DailyQuestCard: quest {} is not claimable any more; nothing granted", EnumName(quest.goalType));
        if (QuestPanel::Instance) QuestPanel::Instance->InitDailyQuest();
        return;
    }
    UIManager& ui = UIManager::Instance();
    // Done only once the claim is certain to pay; a refused claim leaves the tutorial as it is.
    ui.TurnOffTutorial();
    // A reward of 100 gold pays 100 for turn 1 and 200 for turn 2. The quest's points are added
    // below without the factor.
    const int pay = turn * quest.milestone.reward.amount;
    {
        PrefsTransaction change; // the gold, the points and the claim land together
        Config::GOLD += pay;
        Config::DAILY_QUEST_POINT += quest.point;
        // Claiming a quest is itself progress for the CompletedQuest type, so this claim can bring
        // another quest to its goal. That is one reason why the loop below checks every type and
        // not just this one.
        Config::AddDailyQuestByType(DailyQuestType::CompletedQuest, 1);
        Config::CompletedDailyQuestByType(quest.goalType, true);
    }
    if (QuestPanel::Instance) QuestPanel::Instance->ShowReward(gold, pay);
    // The badge stays lit while another quest waits.
    Config::CAN_CLAIM_REWARD_DAILY_QUEST = false;
    for (size_t i = 0; i < EnumCount<DailyQuestType>(); ++i)
        Config::CheckCanClaimRewardDailyQuest(static_cast<DailyQuestType>(i));
    if (QuestPanel::Instance) QuestPanel::Instance->InitDailyQuest();
}

ENG_REGISTER_COMPONENT(DailyQuestCard, &DailyQuestCard::Reflect);

} // namespace game
