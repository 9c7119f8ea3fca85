// The daily reset across days, the daily counters, daily quests and achievements with their badges,
// and the gift-skin refresh.
#include "ProfileFixture.h"

#include <set>

namespace profile_test {
namespace {

using DQ = game::GameConst::DailyQuestType;
using Record = std::array<int, 4>;
namespace dt = game::DateTimeText;

// Adds a day of play to the fixture: a test dirties the profile with PlayADay, clears the recorded
// events, calls StartRun, and asks DayIsFresh whether the reset ran. Because PlayADay leaves used
// values behind, a fresh day afterwards has to come from a reset.
class DailyRulesTest : public ProfileFixture {
protected:
    // What the screen registry does when a run starts: listen for the login date, then write today's
    // date when the stored one is of an earlier day.
    void StartRun() {
        // StartRun is called several times in one test, and a second listener would run the reset
        // twice for one login event.
        if (!listening_) {
            game::EventDispatcher::Instance().RegisterListener(
                EventID::LoginDate,
                game::EventCallback::Lambda(&listening_, [](const game::EventPayload&) { Config::RestartToday(); }));
            listening_ = true;
        }
        const auto stored = dt::Parse(Config::LOGIN_DATE.Get());
        ASSERT_TRUE(stored.has_value());
        // Comparing local dates, not elapsed hours, makes the day turn at local midnight. When the
        // clock is earlier than the stored date, nothing is written. The write posts LoginDate,
        // and the listener then runs RestartToday.
        if (dt::LocalDate(*stored) < dt::LocalDate(Config::GetDateTimeNow()))
            Config::LOGIN_DATE = dt::Format(Config::GetDateTimeNow());
    }

    // Puts today's counters and quests somewhere a reset must clear.
    static void PlayADay() {
        Config::CHEST_ADS_COUNT = 3;
        Config::GOLD_ADS_COUNT = 2;
        Config::GEM_ADS_COUNT = 4;
        Config::ENERGY_ADS_COUNT = 1;
        Config::ENERGY_GEM_COUNT = 2;
        Config::DAILY_QUEST_POINT = 40;
        Config::DAILY_CHEST_POINT_2 = false;
        Config::CURRENT_INDEX_FREE_SHOP = 5;
        Config::AddDailyQuestByType(DQ::PlayNum, 2);
        Config::CompletedDailyQuestByType(DQ::Revive, true);
    }

    static Config::DailyQuestConfig Quest(DQ type) {
        return *Config::DailyQuestConfig::FromJson(Config::GetDailyQuest(type));
    }

    static bool DayIsFresh() {
        bool questsFresh = true;
        // Login, type 0, is left out because the reset completes it: its Loot is 1 on a fresh day.
        // A profile that has never been reset therefore does not count as fresh.
        for (int t = 1; t < 8; ++t) {
            const auto q = Quest(static_cast<DQ>(t));
            questsFresh = questsFresh && q.Loot == 0 && !q.IsClaimed;
        }
        return questsFresh && Config::CHEST_ADS_COUNT == 0 && Config::GOLD_ADS_COUNT == 0 &&
            Config::GEM_ADS_COUNT == 0 && Config::ENERGY_ADS_COUNT == 0 && Config::ENERGY_GEM_COUNT == 0 &&
            Config::DAILY_QUEST_POINT == 0 && Config::DAILY_CHEST_POINT_1 && Config::DAILY_CHEST_POINT_2 &&
            Config::DAILY_CHEST_POINT_3 && Config::CURRENT_INDEX_FREE_SHOP == 0 && Quest(DQ::Login).Loot == 1;
    }

    bool listening_ = false;
};

TEST_F(DailyRulesTest, FirstStartResetsAndCompletesTheLoginQuest) {
    PlayADay();
    ClearRecords();
    // No login date is stored yet, so the read gives yesterday and the first start counts as a new
    // day.
    StartRun();
    EXPECT_TRUE(DayIsFresh());
    EXPECT_EQ(store().GetString("date_login"), dt::Format(now));
    EXPECT_EQ(store().GetString("last_refresh_time"), dt::Format(now)) << "the first read starts the gift clock";
    for (int t = 0; t < 8; ++t)
        EXPECT_TRUE(store().HasKey(std::string("daily_quest_") + std::string(game::EnumName(static_cast<DQ>(t)))));
    EXPECT_EQ(Posts(EventID::LoginDate), 1);
    // This post comes from setting CHEST_ADS_COUNT back to 0; the gold, gem and energy ad counters
    // post no UpdateKey.
    EXPECT_EQ(Posts(EventID::UpdateKey), 1);
    EXPECT_EQ(Posts(EventID::ClaimFreeShop), 1);
    EXPECT_EQ(Posts(EventID::DoneQuest), 9) << "eight quests reset, then Login done";
    EXPECT_EQ(Config::OPEN_CHEST_NUM, 3) << "the reset to 0 opens no chest";
    EXPECT_FALSE(Config::IS_SHOW_GET_GEM_POPUP);
}

TEST_F(DailyRulesTest, LaterStartsResetOnlyOnANewCalendarDay) {
    // Stores 06/15/2024 as the login date. The cases then run in order, each against the date left
    // by the last reset, so the rows cannot be reordered freely.
    StartRun();
    struct Case {
        const char* when;
        const char* localTime;
        bool resets;
    };
    // The second row is two seconds after the first and still resets, while 18:00 on the same date
    // does not. In the last row 06/22 is earlier than the stored 06/23, so moving the clock back
    // gives no second reset.
    const Case cases[] = {
        {"same day, later", "06/15/2024 23:59:59", false},
        {"next day just after midnight", "06/16/2024 00:00:01", true},
        {"same day again", "06/16/2024 18:00:00", false},
        {"a week later", "06/23/2024 08:00:00", true},
        {"clock moved back a day", "06/22/2024 08:00:00", false},
    };
    for (const Case& c : cases) {
        PlayADay();
        ClearRecords();
        now = LocalTime(c.localTime);
        StartRun();
        EXPECT_EQ(Posts(EventID::LoginDate), c.resets ? 1 : 0) << c.when;
        EXPECT_EQ(DayIsFresh(), c.resets) << c.when;
    }
}

TEST_F(DailyRulesTest, ResetArmsTheSubscribersGemPopup) {
    Config::SUBSCRIBE = true;
    Config::RestartToday();
    EXPECT_TRUE(Config::IS_SHOW_GET_GEM_POPUP);
    EXPECT_EQ(store().GetInt("is_show_get_gem_popup"), 1);
}

TEST_F(DailyRulesTest, DailyCounterSettersClampCountAndPost) {
    struct Case {
        const char* what;
        std::function<void()> write;
        std::function<int()> read;
        int value;
        int openChest, openChestPosts;
        EventID event;
        int posts;
    };
    auto chestAds = [] { return Config::CHEST_ADS_COUNT.Get(); };
    auto freeShop = [] { return Config::CURRENT_INDEX_FREE_SHOP.Get(); };
    // Chest ads add their rise to OPEN_CHEST_NUM: 0 to 2 to 3 gives 2 + 1 = 3 in two posts. The
    // rise is taken from the value written, before clamping, so 7 stores 5 but counts 7, and a
    // drop to 0 counts nothing. The energy counter takes 12 uncut. The free-shop index refuses 9
    // and keeps 3, while 8 is accepted.
    const Case cases[] = {
        {"chest ads 2 then 3",
         [] {
             Config::CHEST_ADS_COUNT = 2;
             Config::CHEST_ADS_COUNT = 3;
         },
         chestAds, 3, 3, 2, EventID::UpdateKey, 2},
        {"chest ads 7", [] { Config::CHEST_ADS_COUNT = 7; }, chestAds, 5, 7, 1, EventID::UpdateKey, 1},
        {"chest ads 4 then 0",
         [] {
             Config::CHEST_ADS_COUNT = 4;
             Config::CHEST_ADS_COUNT = 0;
         },
         chestAds, 0, 4, 1, EventID::UpdateKey, 2},
        {"gold ads 9", [] { Config::GOLD_ADS_COUNT = 9; }, [] { return Config::GOLD_ADS_COUNT.Get(); }, 5, 0, 0,
         EventID::UpdateKey, 0},
        {"gem ads -1", [] { Config::GEM_ADS_COUNT = -1; }, [] { return Config::GEM_ADS_COUNT.Get(); }, 0, 0, 0,
         EventID::UpdateKey, 0},
        {"energy ads 12", [] { Config::ENERGY_ADS_COUNT = 12; }, [] { return Config::ENERGY_ADS_COUNT.Get(); }, 12, 0,
         0, EventID::UpdateKey, 0},
        {"free shop 3 then 9",
         [] {
             Config::CURRENT_INDEX_FREE_SHOP = 3;
             Config::CURRENT_INDEX_FREE_SHOP = 9;
         },
         freeShop, 3, 0, 0, EventID::ClaimFreeShop, 1},
        {"free shop 8", [] { Config::CURRENT_INDEX_FREE_SHOP = 8; }, freeShop, 8, 0, 0, EventID::ClaimFreeShop, 1},
    };
    for (const Case& c : cases) {
        store().DeleteAll();
        ClearRecords();
        c.write();
        EXPECT_EQ(c.read(), c.value) << c.what;
        EXPECT_EQ(Config::OPEN_CHEST_NUM, c.openChest) << c.what;
        EXPECT_EQ(Posts(EventID::OpenChest), c.openChestPosts) << c.what;
        EXPECT_EQ(Posts(c.event), c.posts) << c.what;
    }
    // This reads what the last case left behind, index 8, so that row has to stay last.
    EXPECT_FALSE(Config::CAN_OPEN_FREE_SHOP) << "index 8: every free item taken";

    Config::DAILY_REWARD_SKIN = "3_2";
    Config::DAILY_REWARD_INDEX = 6;
    EXPECT_EQ(Config::DAILY_REWARD_INDEX, 6);
    // Index 6 is the last one stored as written. Writing 7 wraps to 0, adds one finished cycle and
    // clears the stored skin, which is why a skin is set first.
    Config::DAILY_REWARD_INDEX = 7;
    EXPECT_EQ(Config::DAILY_REWARD_INDEX, 0);
    EXPECT_EQ(Config::DAILY_REWARD_CYCLE_COUNT, 1);
    EXPECT_EQ(Config::DAILY_REWARD_SKIN.Get(), "");
}

TEST_F(DailyRulesTest, DailyQuestBadgeIsSetOnceTheGoalIsReachedUnclaimed) {
    // Every quest's goal is 3 in the test catalogue.
    Config::AddDailyQuestByType(DQ::PlayNum, 2);
    // Loot is 2 of 3 here. Progress posts DoneQuest even without the badge, hence the two posts
    // after the second call.
    EXPECT_FALSE(Config::CAN_CLAIM_REWARD_DAILY_QUEST);
    Config::AddDailyQuestByType(DQ::PlayNum, 1);
    EXPECT_TRUE(Config::CAN_CLAIM_REWARD_DAILY_QUEST);
    EXPECT_EQ(Posts(EventID::DoneQuest), 2);

    Config::CAN_CLAIM_REWARD_DAILY_QUEST = false; // the quest card took the reward
    Config::CompletedDailyQuestByType(DQ::PlayNum, true);
    // Claiming does not stop the count: 3 + 5 = 8 is stored, but the badge stays off.
    Config::AddDailyQuestByType(DQ::PlayNum, 5);
    EXPECT_FALSE(Config::CAN_CLAIM_REWARD_DAILY_QUEST) << "a claimed quest sets no badge";
    EXPECT_EQ(Quest(DQ::PlayNum).Loot, 8);

    // A record under the wrong key stays with its key's quest.
    store().SetString("daily_quest_Revive", R"({"IsClaimed":false,"Loot":2,"DailyQuestType":1})");
    // The key decides which quest gains: 2 + 1 = 3 goes to Revive, whatever type the stored text
    // names, and PlayNum keeps its 8.
    Config::AddDailyQuestByType(DQ::Revive, 1);
    EXPECT_EQ(Quest(DQ::Revive).Loot, 3);
    EXPECT_EQ(Quest(DQ::PlayNum).Loot, 8);

    // Without its asset the check cannot run: nothing is set or posted.
    catalogue_.dailyQuestList.clear();
    ClearRecords();
    Config::AddDailyQuestByType(DQ::WatchAds, 9);
    EXPECT_EQ(Posts(EventID::DoneQuest), 0);
    EXPECT_TRUE(Logged("no daily quest asset"));
}

TEST_F(DailyRulesTest, AchievementBadgeFollowsTheNextUnclaimedMilestone) {
    // Milestones of every goal: 10, then 100.
    Config::KILL_ENEMY_NUM = 9;
    // The claimed index picks the next milestone: 0 means 10, so 9 kills are one short.
    EXPECT_FALSE(Config::CAN_CLAIM_REWARD_ACHIEVEMENT);
    Config::KILL_ENEMY_NUM += 1;
    EXPECT_TRUE(Config::CAN_CLAIM_REWARD_ACHIEVEMENT);
    EXPECT_EQ(Posts(EventID::DoneQuest), 2);

    Config::CAN_CLAIM_REWARD_ACHIEVEMENT = false;
    Config::SetAchievementClaimedIndex(game::GoalType::KillEnemy, 1);
    Config::KILL_ENEMY_NUM = 50;
    // With index 1 the next milestone is 100, so 50 kills set nothing, although they are past the
    // claimed 10.
    EXPECT_FALSE(Config::CAN_CLAIM_REWARD_ACHIEVEMENT);

    // Every milestone claimed: no badge and no post.
    Config::SetAchievementClaimedIndex(game::GoalType::KillEnemy, 2);
    ClearRecords();
    Config::KILL_ENEMY_NUM = 500;
    EXPECT_FALSE(Config::CAN_CLAIM_REWARD_ACHIEVEMENT);
    EXPECT_EQ(Posts(EventID::DoneQuest), 0);
    // The key KillEnemy holds the claimed index, not the kill count, so it is still 2 after 500
    // kills.
    EXPECT_EQ(store().GetInt("KillEnemy"), 2);

    // The other counter setters.
    Config::DEAD_NUM = 10;
    Config::OPEN_CHEST_NUM = 1;
    EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::DeadTime), 10);
    EXPECT_EQ(Posts(EventID::OpenChest), 1);
    EXPECT_TRUE(Config::CAN_CLAIM_REWARD_ACHIEVEMENT);
}

TEST_F(DailyRulesTest, GiftRefreshKeepsFiveOrFewerWithoutTheSoldSkins) {
    // Exactly five candidates: kept in hero and skin order, no shuffle, the frames untouched.
    for (int id = 0; id <= 4; ++id) Config::SetCharacterSkins(id, Record{1, 1, 1, 1});
    // Heroes 0 to 4 own everything. Hero 5 lacks skins 1 and 2, hero 6 lacks 1, 2 and 3, and hero
    // 7 lacks 1 and 3; without 6_3 and 7_3, which are sold, five pairs remain.
    Config::SetCharacterSkins(5, Record{1, 0, 0, 1});
    Config::SetCharacterSkins(6, Record{1, 0, 0, 0});
    Config::SetCharacterSkins(7, Record{1, 0, 1, 0});
    // The frames are set to false, the opposite of their default, so a refresh that rewrote them
    // would show.
    for (int slot = 1; slot <= 5; ++slot) Config::SetUnlockFrameGift(slot, false);
    Config::GIFT_ADS_COUNT = std::vector<int>{1, 2, 0, 0, 0};
    Config::GIFT_CLAIMED = std::vector<int>{1, 0, 0, 0, 0};
    Config::RefreshGiftSkin();
    EXPECT_EQ(store().GetString("gift_skins"), "5_1|5_2|6_1|6_2|7_1");
    for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(Config::GetUnlockFrameGift(slot)) << slot;
    // The refresh removes these keys instead of storing zeros, and the read then gives five zeros
    // as the default.
    EXPECT_FALSE(store().HasKey("gift_ads_count"));
    EXPECT_FALSE(store().HasKey("gift_claimed"));
    EXPECT_EQ(Config::GIFT_ADS_COUNT.Get(), (std::vector<int>(5, 0)));

    // A new profile has 22 candidates: five distinct ones are drawn and every frame closes again.
    store().DeleteAll();
    // Eight heroes with three skins each beyond skin 0 make 24 pairs, and the two sold ones bring
    // that to 22.
    for (int slot = 1; slot <= 5; ++slot) Config::SetUnlockFrameGift(slot, false);
    for (int round = 0; round < 20; ++round) {
        Config::RefreshGiftSkin();
        const std::vector<std::string> gifts = Config::GIFT_SKINS;
        ASSERT_EQ(gifts.size(), 5u);
        EXPECT_EQ(std::set<std::string>(gifts.begin(), gifts.end()).size(), 5u);
        for (const std::string& pair : gifts) {
            EXPECT_NE(pair, "6_3");
            EXPECT_NE(pair, "7_3");
            EXPECT_NE(pair.substr(pair.size() - 2), "_0") << "skin 0 is owned from the start";
        }
    }
    for (int slot = 1; slot <= 5; ++slot) EXPECT_TRUE(Config::GetUnlockFrameGift(slot)) << slot;

    // A hero whose only unowned skin is the sold one gives nothing.
    for (int id = 0; id <= 7; ++id) Config::SetCharacterSkins(id, Record{1, 1, 1, 1});
    Config::SetCharacterSkins(6, Record{1, 1, 1, 0});
    // The list from the previous refresh must not linger: with no candidates it is replaced by an
    // empty one.
    Config::RefreshGiftSkin();
    EXPECT_TRUE(Config::GIFT_SKINS.Get().empty());
}

} // namespace
} // namespace profile_test
