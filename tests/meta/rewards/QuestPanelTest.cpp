/*
 * Checks the quest panel against the stored profile: how daily quest and achievement cards show
 * progress, how they are sorted, and what claims and point chests pay. A test writes counters and
 * quest states to Config, opens the panel or has it rebuild its cards, then finds a card by its
 * goal type and reads its parts. Claims go through the card's own methods and are measured as
 * differences in the Config balances. Config is shared by the panel and the test, so the profile
 * has to be written before the cards are built from it.
 */
#include <fmt/format.h>

#include "../MetaScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/AchievementCard.h"
#include "meta/rewards/DailyQuestCard.h"
#include "meta/rewards/QuestPanel.h"

namespace metascreens {

using game::Config;
using DQ = game::GameConst::DailyQuestType;

// Adds a way to open the panel and to find its cards by goal. The lookups return plain pointers
// into the panel's current cards, so a test asks again once the panel has rebuilt or reordered
// them.
class QuestPanelTest : public MetaScreensTest {
protected:
    // Uses EXPECT and not ASSERT, because the fatal macros return without a value and so can't
    // stand in a function that returns one. The two frames let the shown panel set itself up
    // before its cards are read.
    game::QuestPanel* Open() {
        game::QuestPanel* panel = Screen<game::QuestPanel>();
        EXPECT_NE(panel, nullptr);
        ui->ShowQuestPanel(false);
        Frames(2);
        return panel;
    }
    // Dereferences the lookup at once, so the type must have an entry in the daily quest list.
    const game::DailyQuestSO& Quest(DQ type) {
        return *game::AssetsManager::Instance().GetDailyQuestByType(type);
    }
    // An empty handle counts as not shown, so a part that isn't wired up passes a check for hidden
    // and fails a check for visible.
    static bool Shown(const eng::Handle<eng::GameObject>& part) { return part && part->activeSelf(); }
    // Skips cards that have no quest data yet and gives null when none matches, so callers assert
    // on the result before using it.
    game::DailyQuestCard* DailyCard(game::QuestPanel& panel, DQ type) {
        for (auto& c : panel.dailyCards())
            if (c && c->dailyQuestInfo && c->dailyQuestInfo->goalType == type) return c.Get();
        return nullptr;
    }
    game::AchievementCard* AchievementCardOf(game::QuestPanel& panel, game::GoalType goal) {
        for (auto& c : panel.achievementCards())
            if (c && c->achievementInfo && c->achievementInfo->goalType == goal) return c.Get();
        return nullptr;
    }
};

TEST_F(QuestPanelTest, DailyCardsShowProgressFromTheProfileCounters) {
    // The goal is read from the data, so the cases stay right when the quest is rebalanced: one
    // below it is still in progress, and the goal itself is already claimable.
    const int playGoal = Quest(DQ::PlayNum).milestone.goal;
    struct Case {
        const char* name;
        DQ type;
        int loot;
        bool claimed;
        const char* view; // "process", "claim" or "complete"
    };
    const Case cases[] = {
        {"no progress", DQ::PlayNum, 0, false, "process"},
        {"part way", DQ::PlayNum, playGoal - 1, false, "process"},
        {"goal reached", DQ::PlayNum, playGoal, false, "claim"},
        {"past the goal", DQ::PlayNum, playGoal + 2, false, "claim"},
        {"claimed", DQ::PlayNum, playGoal, true, "complete"},
    };
    game::QuestPanel* panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config::SetDailyQuest(Config::DailyQuestConfig(c.claimed, c.loot, c.type));
        panel->InitDailyQuest();
        // The card is looked up again in each case because InitDailyQuest sets the list up anew,
        // and a changed state can move a card to another place.
        game::DailyQuestCard* card = DailyCard(*panel, c.type);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Shown(card->processPanel), std::string(c.view) == "process");
        EXPECT_EQ(Shown(card->claimPanel), std::string(c.view) == "claim");
        EXPECT_EQ(Shown(card->completePanel), std::string(c.view) == "complete");
        // The reward stays visible both before and during the claimable state, and goes once the
        // quest is claimed.
        EXPECT_EQ(Shown(card->rewardPanel), std::string(c.view) != "complete");
        if (std::string(c.view) == "process") {
            EXPECT_EQ(card->processText->text, fmt::format("{}/{}", c.loot, playGoal));
        }
    }
}

TEST_F(QuestPanelTest, CardsSortClaimableThenInProgressThenDone) {
    // The last daily quest of the list is claimable, the first claimed; every other one is in progress.
    const auto& quests = game::AssetsManager::Instance().dailyQuestList;
    // With the first and last quest given special states, at least one more is needed to have
    // something in progress between them.
    ASSERT_GE(quests.size(), 3u);
    const DQ first = quests.front().goalType, last = quests.back().goalType;
    Config::SetDailyQuest(Config::DailyQuestConfig(true, Quest(first).milestone.goal, first));
    Config::SetDailyQuest(Config::DailyQuestConfig(false, Quest(last).milestone.goal, last));
    // Adding to i avoids subtracting from an unsigned size. With five quests the loop covers
    // indices 1 to 3 and leaves the first and last as set above.
    for (size_t i = 1; i + 1 < quests.size(); ++i)
        Config::SetDailyQuest(Config::DailyQuestConfig(false, 0, quests[i].goalType));
    // SpendGold finished, KillEnemy claimable.
    const auto* spendGold = game::AssetsManager::Instance().GetAchievementByType(game::GoalType::SpendGold);
    // The claimed index counts milestones already claimed, so setting it to the number of
    // milestones marks the achievement as finished.
    Config::SetAchievementClaimedIndex(game::GoalType::SpendGold, spendGold->GetMilestoneSize());
    Config::KILL_ENEMY_NUM = 1000000;

    game::QuestPanel* panel = Open();
    const auto& daily = panel->dailyCards();
    ASSERT_EQ(daily.size(), quests.size());
    EXPECT_EQ(daily.front()->dailyQuestInfo->goalType, last);
    EXPECT_EQ(daily.back()->dailyQuestInfo->goalType, first);
    const auto& achievements = panel->achievementCards();
    ASSERT_FALSE(achievements.empty());
    EXPECT_EQ(achievements.front()->achievementInfo->goalType, game::GoalType::KillEnemy);
    EXPECT_EQ(achievements.back()->achievementInfo->goalType, game::GoalType::SpendGold);
    game::AchievementCard* done = achievements.back().Get();
    EXPECT_TRUE(Shown(done->completePanel));
    EXPECT_FALSE(Shown(done->rewardPanel));
    int stars = 0;
    for (auto& s : done->stars) stars += Shown(s) ? 1 : 0;
    // A finished achievement lights one star per milestone.
    EXPECT_EQ(stars, spendGold->GetMilestoneSize());

    // After its claim the claimable quest moves to the end.
    game::DailyQuestCard* claimable = daily.front().Get();
    // The argument multiplies the gold: 1 is the plain claim and 2 the doubled one.
    claimable->GetReward(1);
    EXPECT_EQ(panel->dailyCards().back()->dailyQuestInfo->goalType, last);
}

TEST_F(QuestPanelTest, PointChestsOpenAtTwentyFortyAndSixty) {
    // Reads the payout from the milestone data. It dereferences the lookup, so it may be called
    // just with a point value that has a milestone.
    auto gemsOf = [](int points) {
        return game::AssetsManager::Instance().GetMilestoneDailyPointByMilestone(points)->reward.amount;
    };
    struct Case {
        const char* name;
        int points;
        bool claimed20;
        bool armed[3];
    };
    const Case cases[] = {
        {"19 points: nothing", 19, false, {false, false, false}},
        {"20 points: the first", 20, false, {true, false, false}},
        {"45 with the first taken", 45, true, {false, true, false}},
        {"70 points: all three", 70, false, {true, true, true}},
    };
    game::QuestPanel* panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new day so that points and opened chests of the previous case don't carry over.
        Config::RestartToday();
        // The flag is true while the chest is still to be taken, hence the negation: a claimed
        // chest stores false.
        Config::DAILY_CHEST_POINT_1 = !c.claimed20;
        Config::DAILY_QUEST_POINT = c.points; // the setter refreshes the bar
        for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->ChestArmed(i), c.armed[i]) << i;
        // The bar is capped at the last chest: 45 points show as 45, while 70 show as 60.
        EXPECT_EQ(panel->dailyQuestProcess->value(), std::min(c.points, 60));
        if (c.claimed20) { EXPECT_EQ(panel->chest20->image()->sprite, panel->openedChest); }
    }
    // Each chest pays once a day.
    const int gems = Config::GEM;
    // The last case left 70 points and the 40 chest unopened, so the first call pays and the
    // second must find it already taken.
    panel->Get40();
    panel->Get40();
    EXPECT_EQ(Config::GEM, gems + gemsOf(40));
    EXPECT_FALSE(panel->ChestArmed(1));
    EXPECT_EQ(panel->chest40->image()->sprite, panel->openedChest);
}

TEST_F(QuestPanelTest, AchievementRewardsOfEveryKind) {
    struct Case {
        game::ItemTypeShop type;
        // Each currency is its own Config entry, so a case carries a function that reads it afresh
        // before and after the grant.
        std::function<int()> balance;
    };
    const Case cases[] = {
        {game::ItemTypeShop::Gem, [] { return Config::GEM.Get(); }},
        {game::ItemTypeShop::Gold, [] { return Config::GOLD.Get(); }},
        {game::ItemTypeShop::SilverKey, [] { return Config::SILVER_KEY_COUNT.Get(); }},
        {game::ItemTypeShop::GoldenKey, [] { return Config::GOLDEN_KEY_COUNT.Get(); }},
        {game::ItemTypeShop::LuckyKey, [] { return Config::LUCKY_KEY_COUNT.Get(); }},
    };
    game::QuestPanel* panel = Open();
    game::AchievementCard* card = panel->achievementCards().front().Get();
    ASSERT_NE(card, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::EnumName(c.type)));
        const int before = c.balance();
        EXPECT_TRUE(game::AchievementCard::GrantReward(c.type, 7));
        EXPECT_EQ(c.balance(), before + 7);
        EXPECT_FALSE(card->GetSpriteByType(c.type).empty());
    }
    // A chest isn't a balance that can be raised, so the grant reports false.
    EXPECT_FALSE(game::AchievementCard::GrantReward(game::ItemTypeShop::Chest, 7));
}

TEST_F(QuestPanelTest, ClaimsStepThroughMilestonesAndALateAdResultGrantsNothing) {
    const auto* collect = game::AssetsManager::Instance().GetAchievementByType(game::GoalType::KillEnemy);
    ASSERT_GE(collect->GetMilestoneSize(), 2);
    // Sets the counter to exactly the second goal, since reaching a goal is enough to claim it.
    Config::KILL_ENEMY_NUM = collect->milestones[1].goal; // the first two milestones reached
    game::QuestPanel* panel = Open();

    // The doubled claim pays twice the first milestone and shows the second.
    game::AchievementCard* card = AchievementCardOf(*panel, game::GoalType::KillEnemy);
    ASSERT_NE(card, nullptr);
    const game::Reward first = collect->milestones[0].reward;
    // The balance follows the reward's type. For a type other than gem or gold the amount check
    // below is skipped, and the claimed index alone is tested.
    const int before = first.type == game::ItemTypeShop::Gem ? Config::GEM.Get() : Config::GOLD.Get();
    card->ClaimReward(true);
    const int after = first.type == game::ItemTypeShop::Gem ? Config::GEM.Get() : Config::GOLD.Get();
    if (first.type == game::ItemTypeShop::Gem || first.type == game::ItemTypeShop::Gold) {
        EXPECT_EQ(after, before + 2 * first.amount);
    }
    EXPECT_EQ(Config::GetAchievementClaimedIndex(game::GoalType::KillEnemy), 1);
    // A second result on the card that was claimed grants nothing and skips no milestone.
    card->ClaimReward(true);
    EXPECT_EQ(Config::GetAchievementClaimedIndex(game::GoalType::KillEnemy), 1);
    // The rebuilt card claims the second milestone.
    AchievementCardOf(*panel, game::GoalType::KillEnemy)->ClaimReward(false);
    EXPECT_EQ(Config::GetAchievementClaimedIndex(game::GoalType::KillEnemy), 2);

    // A daily quest doubled: twice the gold, its points once; a late result after the claim pays nothing.
    const game::DailyQuestSO& login = Quest(DQ::Login);
    Config::SetDailyQuest(Config::DailyQuestConfig(false, login.milestone.goal, DQ::Login));
    panel->InitDailyQuest();
    game::DailyQuestCard* daily = DailyCard(*panel, DQ::Login);
    const int gold = Config::GOLD, points = Config::DAILY_QUEST_POINT;
    daily->GetReward(2);
    // Uses the card pointer from before the first claim, as an ad callback arriving late would.
    // With a reward of 100, the two calls together must add 200 and not 400.
    daily->GetReward(2);
    EXPECT_EQ(Config::GOLD, gold + 2 * login.milestone.reward.amount);
    EXPECT_EQ(Config::DAILY_QUEST_POINT, points + login.point);
}

TEST_F(QuestPanelTest, ThePointerLandsOnTheFirstClaimAndTheBadgeFollowsTheProfile) {
    Config::LEVEL_NORMAL_UNLOCKED = 3;
    // Progress of 1 is meant to make the login quest claimable, which brings its card to the
    // front, where the pointer goes.
    Config::SetDailyQuest(Config::DailyQuestConfig(false, 1, DQ::Login));
    game::QuestPanel* panel = Open();
    ui->HideQuestPanel(false);
    ui->ShowQuestPanel(false);
    Frames(2);
    Seconds(1.5);
    ASSERT_TRUE(ui->tutorial);
    EXPECT_TRUE(ui->tutorial->activeSelf()) << "the pointer lands on the first card's claim";
    EXPECT_TRUE(panel->notifyDailyQuest->activeSelf());
    // Claiming turns the pointer off and the badge with it once nothing else waits.
    panel->dailyCards().front()->GetReward(1);
    EXPECT_FALSE(ui->tutorial->activeSelf());
    Config::CAN_CLAIM_REWARD_DAILY_QUEST = false;
    // The badge is refreshed by the event, so the flag has to be cleared before it is posted.
    game::EventDispatcher::Instance().PostEvent(game::EventID::DoneQuest);
    EXPECT_FALSE(panel->notifyDailyQuest->activeSelf());
}

} // namespace metascreens
