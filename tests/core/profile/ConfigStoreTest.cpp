// The key table's defaults, which reads store them, the wallet and key setters, the entitlements, the
// offers on show and damaged stored values.
#include "ProfileFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "core/profile/PrefsTransaction.h"
#include "core/profile/ProfileEncoding.h"

namespace profile_test {
namespace {

using game::ProfileEncoding::JoinInts;
using DQ = game::GameConst::DailyQuestType;

// Turns a value read in these tables into comparable text. The branch order matters: strings and
// vectors also have size(), so they must be caught before the last container branch, which is left
// for arrays. Enums need a cast because std::to_string takes no scoped enum. A list of strings
// gives just its length, as in "0 items".
template <class T> std::string Text(const T& v) {
    if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
    else if constexpr (std::is_same_v<T, std::string>) return v;
    else if constexpr (std::is_same_v<T, std::vector<int>>) return JoinInts(v);
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) return std::to_string(v.size()) + " items";
    else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<int>(v));
    else if constexpr (requires { v.size(); }) return JoinInts(std::vector<int>(v.begin(), v.end()));
    else return std::to_string(v);
}

using ConfigStoreTest = ProfileFixture;

TEST_F(ConfigStoreTest, NewProfileReadsItsDefaultsAndStoresOnlyWhereTheTableSays) {
    struct Case {
        const char* key;
        std::function<std::string()> read;
        std::string expected;
        bool storedByRead;
    };
    const Case cases[] = {
        {"gold", [] { return Text(Config::GOLD.Get()); }, "125", false},
        {"gem", [] { return Text(Config::GEM.Get()); }, "0", false},
        {"luckey_key", [] { return Text(Config::LUCKY_KEY_COUNT.Get()); }, "1", false},
        {"bronze_key", [] { return Text(Config::BRONZE_KEY_COUNT.Get()); }, "0", false},
        {"silver_key", [] { return Text(Config::SILVER_KEY_COUNT.Get()); }, "0", false},
        {"golden_key", [] { return Text(Config::GOLDEN_KEY_COUNT.Get()); }, "0", false},
        {"energy_amount", [] { return Text(Config::ENERGY.Get()); }, "80", false},
        {"infinite_energy", [] { return Text(Config::INFINITE_ENERGY.Get()); }, "false", false},
        {"energy_ads_count", [] { return Text(Config::ENERGY_ADS_COUNT.Get()); }, "0", false},
        {"current_level", [] { return Text(Config::CURRENT_LEVEL.Get()); }, "0", false},
        {"current_difficulty", [] { return Text(Config::CURRENT_DIFFICULTY.Get()); }, "0", false},
        {"normal_level_unlocked", [] { return Text(Config::LEVEL_NORMAL_UNLOCKED.Get()); }, "0", false},
        {"hard_level_unlocked", [] { return Text(Config::LEVEL_HARD_UNLOCKED.Get()); }, "-1", false},
        {"hell_level_unlocked", [] { return Text(Config::LEVEL_HELL_UNLOCKED.Get()); }, "-1", false},
        {"map_star_2_1", [] { return Text(Config::GetMapStar(2, 1)); }, "0|0|0|0|0|0|0|0|0|0", false},
        {"owned_characters", [] { return Text(Config::OWNED_CHARACTERS.Get()); }, "", false},
        {"equipped_character", [] { return Text(Config::EQUIPPED_CHARACTER.Get()); }, "4", false},
        {"try_character", [] { return Text(Config::TRY_CHARACTER.Get()); }, "-1", false},
        {"try_skin", [] { return Text(Config::TRY_SKIN.Get()); }, "-1", false},
        {"upgrade_stats_3", [] { return Text(Config::GetCharacterUpgrade(3)); }, "0|0|0|0", false},
        {"owned_skin_3", [] { return Text(Config::GetCharacterSkins(3)); }, "1|0|0|0", false},
        {"fragment_stats_3", [] { return Text(Config::GetCharacterFragment(3)); }, "0", false},
        {"current_skin_3", [] { return Text(Config::GetCurrentSkin(3)); }, "0", false},
        {"all_character", [] { return Text(Config::ALL_CHARACTER.Get()); }, "", false},
        {"daily_quest_point", [] { return Text(Config::DAILY_QUEST_POINT.Get()); }, "0", false},
        {"daily_chest_point_2", [] { return Text(Config::DAILY_CHEST_POINT_2.Get()); }, "true", false},
        {"can_claim_reward_daily_quest", [] { return Text(Config::CAN_CLAIM_REWARD_DAILY_QUEST.Get()); }, "false",
         false},
        {"current_index_free_shop", [] { return Text(Config::CAN_OPEN_FREE_SHOP.Get()); }, "true", false},
        {"is_show_get_gem_popup", [] { return Text(Config::IS_SHOW_GET_GEM_POPUP.Get()); }, "false", false},
        {"daily_reward_skin", [] { return Text(Config::DAILY_REWARD_SKIN.Get()); }, "", false},
        {"gift_skins", [] { return Text(Config::GIFT_SKINS.Get()); }, "0 items", false},
        {"gift_ads_count", [] { return Text(Config::GIFT_ADS_COUNT.Get()); }, "0|0|0|0|0", false},
        {"gift_claimed", [] { return Text(Config::GIFT_CLAIMED.Get()); }, "0|0|0|0|0", false},
        {"unlock_frame_gift_3", [] { return Text(Config::GetUnlockFrameGift(3)); }, "true", false},
        {"spin_milestone_2", [] { return Text(Config::GetSpinMilestone(2)); }, "false", false},
        {"lottery_opened", [] { return Text(Config::LOTTERY_OPENED.Get()); }, "false", false},
        {"daily_quest_SpendGem", [] { return Config::GetDailyQuest(DQ::SpendGem); },
         R"({"IsClaimed":false,"Loot":0,"DailyQuestType":5})", false},
        {"no_ads", [] { return Text(Config::NO_ADS.Get()); }, "false", true},
        {"subscribe", [] { return Text(Config::SUBSCRIBE.Get()); }, "false", true},
        {"special_offer_7", [] { return Text(Config::GetSpecialOffer(7)); }, "false", false},
        {"had_show_special_offer_7", [] { return Text(Config::GetHadSpecialOffer(7)); }, "false", false},
        {"gem_pack_4", [] { return Text(Config::GEM_PACK_4.Get()); }, "false", false},
        {"rate", [] { return Text(Config::RATE.Get()); }, "false", false},
        {"sfx", [] { return Text(Config::SFX.Get()); }, "1", false},
        {"bgm", [] { return Text(Config::BGM.Get()); }, "1", false},
        {"vibration", [] { return Text(Config::VIBRATION.Get()); }, "1", false},
        {"inter_count", [] { return Text(Config::INTER_COUNT.Get()); }, "0", false},
        {"fresh", [] { return Text(Config::FRESH.Get()); }, "true", false},
        {"spin_blade_dead", [] { return Text(Config::DEAD_BY_SPIN_BLADE.Get()); }, "false", false},
        {"CollectGold", [] { return Text(Config::GetAchievementClaimedIndex(game::GoalType::CollectGold)); }, "0",
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(), c.expected) << c.key;
        // This must follow the read: it tests whether that read left the key behind in a profile
        // that did not have it.
        EXPECT_EQ(store().HasKey(c.key), c.storedByRead) << c.key;
    }
    // The two entitlements are stored in different forms, no_ads as the integer 0 and subscribe as
    // the text False. The fallback 7 would show up if the key were absent.
    EXPECT_EQ(store().GetInt("no_ads", 7), 0);
    EXPECT_EQ(store().GetString("subscribe"), "False");
}

TEST_F(ConfigStoreTest, DateClocksDefaultFromNow) {
    const auto day = std::chrono::hours(24);
    struct Case {
        const char* key;
        std::function<DateTime()> read;
        DateTime expected;
        bool storedByRead;
    };
    // The readers differ in type: LAST_SPIN and LOGIN_DATE hand back text, which is parsed here,
    // and the others hand back a date. A new profile's login lies a day back, so its first start
    // counts as a new day.
    const Case cases[] = {
        {"energy_last_time_added", [] { return Config::ENERGY_LAST_ADDED_TIME.Get(); }, now, true},
        {"energy_reset", [] { return Config::ENERGY_RESET.Get(); }, now, false},
        {"daily_time", [] { return Config::DAILY_REWARD_TIME.Get(); }, now - day, false},
        {"last_spin", [] { return *game::DateTimeText::Parse(Config::LAST_SPIN.Get()); }, now - 100 * day, true},
        {"date_login", [] { return *game::DateTimeText::Parse(Config::LOGIN_DATE.Get()); }, now - day, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(), c.expected) << c.key;
        EXPECT_EQ(store().HasKey(c.key), c.storedByRead) << c.key;
    }
    // The first login-date read starts the gift clock.
    EXPECT_EQ(store().GetString("last_refresh_time"), game::DateTimeText::Format(now));
}

TEST_F(ConfigStoreTest, WalletSettersCountAndPost) {
    struct Case {
        const char* what;
        std::function<void()> write;
        // Expected state after the write, starting from 125 gold and 0 gems. The columns from
        // collected to spendGemQuest are counters that the setter derives from the difference
        // between the old and the new balance.
        int gold, gem, collected, spentGold, spentGem, spendGemQuest, walletPosts;
    };
    // The setter has no floor: going from 125 to -5 stores -5 and counts 130 spent. Gaining gems
    // moves none of these counters, while spending 30 of 50 adds 30 to both the achievement and
    // the daily quest.
    const Case cases[] = {
        {"gold up", [] { Config::GOLD += 75; }, 200, 0, 75, 0, 0, 0, 1},
        {"gold to itself", [] { Config::GOLD = 125; }, 125, 0, 0, 0, 0, 0, 1},
        {"gold down, below zero", [] { Config::GOLD = -5; }, -5, 0, 0, 130, 0, 0, 1},
        {"gems up", [] { Config::GEM = 50; }, 125, 50, 0, 0, 0, 0, 1},
        {"gems up then 30 spent",
         [] {
             Config::GEM = 50;
             Config::GEM -= 30;
         },
         125, 20, 0, 0, 30, 30, 2},
    };
    for (const Case& c : cases) {
        store().DeleteAll();
        ClearRecords();
        c.write();
        EXPECT_EQ(Config::GOLD, c.gold) << c.what;
        EXPECT_EQ(Config::GEM, c.gem) << c.what;
        EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::CollectGold), c.collected) << c.what;
        EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::SpendGold), c.spentGold) << c.what;
        EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::SpendGem), c.spentGem) << c.what;
        EXPECT_EQ(Config::DailyQuestConfig::FromJson(Config::GetDailyQuest(DQ::SpendGem))->Loot, c.spendGemQuest)
            << c.what;
        EXPECT_EQ(Posts(EventID::UpdateWallet), c.walletPosts) << c.what;
    }
    // A write of the same gold counts 0 collected, and still counts.
    store().DeleteAll();
    Config::GOLD = 125;
    // The fallback -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(store().GetInt("collect_gold_key", -1), 0);
}

TEST_F(ConfigStoreTest, KeySettersPostUpdateKeyWithoutBoundsAndChestBadgeIgnoresBronze) {
    Config::BRONZE_KEY_COUNT = 4;
    Config::SILVER_KEY_COUNT = -2;
    Config::LUCKY_KEY_COUNT -= 1;
    EXPECT_EQ(Posts(EventID::UpdateKey), 3);
    EXPECT_EQ(Config::SILVER_KEY_COUNT, -2);

    // Five is this counter's upper limit. With it reached, the 4 bronze keys are what could still
    // raise the badge, and they do not.
    Config::CHEST_ADS_COUNT = 5;
    EXPECT_FALSE(Config::CAN_OPEN_CHEST) << "bronze keys do not count";
    Config::GOLDEN_KEY_COUNT = 1;
    // Silver is still -2, so adding silver and golden together would give -1; one golden key is
    // enough by itself.
    EXPECT_TRUE(Config::CAN_OPEN_CHEST);
}

TEST_F(ConfigStoreTest, AutoAttackPostsButtonUp) {
    Config::AutoAttack = false;
    EXPECT_FALSE(Config::AutoAttack);
    EXPECT_EQ(Posts(EventID::OnButtonUpAttack), 1);
}

TEST_F(ConfigStoreTest, EntitlementsRaiseNoAdsPurchasedOnGrant) {
    std::vector<std::string> seen;
    // The listener records the stored subscribe text at the moment it is called, so seen shows
    // both how often the event was raised and whether the store had been written by then.
    const int token =
        Config::NoAdsPurchased.Add([&] { seen.push_back("subscribe=" + store().GetString("subscribe", "absent")); });
    Config::NO_ADS = false;
    Config::NO_ADS = true;
    Config::SUBSCRIBE = true; // raised before the text is stored
    Config::SUBSCRIBE = false;
    // One entry comes from NO_ADS = true and one from SUBSCRIBE = true. The two writes of false
    // raise nothing, though SUBSCRIBE = false does store its text.
    EXPECT_EQ(seen, (std::vector<std::string>{"subscribe=absent", "subscribe=absent"}));
    EXPECT_EQ(store().GetString("subscribe"), "False");
    Config::NoAdsPurchased.Remove(token);
    Config::NO_ADS = true;
    EXPECT_EQ(seen.size(), 2u);

    // A subscriber bound to a scene object ends with it.
    eng::GameObject* owner = engine_->CreateGameObject("AdsManager");
    int calls = 0;
    Config::NoAdsPurchased.Add([&] { ++calls; }, owner);
    // NO_ADS is already true, so the call counted here comes from the write itself and not from a
    // change of value.
    Config::NO_ADS = true;
    // Destroying the owner ends the subscription without a token; otherwise the write after it
    // would raise calls to 2.
    engine_->DestroyImmediate(owner);
    Config::NO_ADS = true;
    EXPECT_EQ(calls, 1);
}

TEST_F(ConfigStoreTest, OffersOnShowKeepIso8601AndContainMeansAbsent) {
    const DateTime expiry = now + 48h;
    EXPECT_TRUE(Config::ContainSpecialOfferShowing(3));
    Config::AddSpecialOfferShowing(3, expiry);
    Config::AddSpecialOfferShowing(3, now); // already on show: unchanged
    EXPECT_FALSE(Config::ContainSpecialOfferShowing(3));
    EXPECT_EQ(Config::GetSpecialOfferShowing().at(3), expiry);
    // The offers are stored as a JSON object, so the numeric id becomes the text key "3". The
    // expiry is in ISO 8601, unlike the month/day/year text that DateTimeText::Format gives.
    EXPECT_EQ(store().GetString("special_offer_id_showing"),
              "{\"3\":\"" + game::DateTimeText::FormatIso8601(expiry) + "\"}");
    // Removing an offer that is not on show changes nothing. Removing the last one leaves an empty
    // object, not a deleted key.
    Config::RemoveSpecialOfferShowing(9);
    Config::RemoveSpecialOfferShowing(3);
    EXPECT_EQ(store().GetString("special_offer_id_showing"), "{}");

    // An entry with a damaged id is skipped, one with an unreadable expiry reads as expired; the good one stays.
    store().SetString("special_offer_id_showing", R"({"4":"2024-06-20T10:00:00+00:00","x":"soon","5":"never"})");
    const auto showing = Config::GetSpecialOfferShowing();
    ASSERT_EQ(showing.size(), 2u);
    EXPECT_TRUE(showing.count(4));
    EXPECT_EQ(showing.at(5), game::DateTime{});
    EXPECT_TRUE(Logged("damaged entry"));
}

TEST_F(ConfigStoreTest, DamagedValuesReadAsTheDefaultWithALogLine) {
    struct Case {
        const char* key;
        bool asText;
        const char* stored;
        std::function<std::string()> read;
        std::string expected;
    };
    // One bad entry voids the whole list: 1|x|3 reads as empty, not as 1|3. A trailing separator
    // is not damage, so 3|3| reads as two stars and is not padded to ten. The date 31/12/2024
    // fails because the month comes first, and daily_time then falls back to a day before now.
    const Case cases[] = {
        {"gold", true, "lots", [] { return Text(Config::GOLD.Get()); }, "125"},
        {"owned_characters", true, "1|x|3", [] { return Text(Config::OWNED_CHARACTERS.Get()); }, ""},
        {"upgrade_stats_2", true, "1|2|three|4", [] { return Text(Config::GetCharacterUpgrade(2)); }, "0|0|0|0"},
        {"owned_skin_2", false, "5", [] { return Text(Config::GetCharacterSkins(2)); }, "1|0|0|0"},
        {"map_star_0_0", true, "3|3|", [] { return Text(Config::GetMapStar(0, 0)); }, "3|3"},
        {"map_star_1_0", true, "3|?|", [] { return Text(Config::GetMapStar(1, 0)); }, "0|0|0|0|0|0|0|0|0|0"},
        {"subscribe", true, "maybe", [] { return Text(Config::SUBSCRIBE.Get()); }, "false"},
        {"rate", true, "  TRUE ", [] { return Text(Config::RATE.Get()); }, "true"},
        {"star_quest_0_0", true, "{\"IsClaimed_1\":tru", [] { return Text(Config::GetStarProgressive(0, 0)); },
         "0|0|0"},
        {"daily_quest_Login", true, "{\"Loot\":\"many\"}", [] { return Config::GetDailyQuest(DQ::Login); },
         R"({"IsClaimed":false,"Loot":0,"DailyQuestType":0})"},
        {"daily_time", true, "31/12/2024 10:00:00",
         [] { return game::DateTimeText::Format(Config::DAILY_REWARD_TIME); }, "06/14/2024 12:00:00"},
    };
    for (const Case& c : cases) {
        // Cleared per case, so a log line from an earlier case cannot count for this one.
        logs.clear();
        if (c.asText) store().SetString(c.key, c.stored);
        else store().SetInt(c.key, std::stoi(c.stored));
        EXPECT_EQ(c.read(), c.expected) << c.key;
        // These two look odd but are readable, since the trailing bar, the blanks and the capitals
        // are tolerated, so they must not log. The string_view makes == compare the characters and
        // not the pointers.
        const bool readable = std::string_view(c.key) == "map_star_0_0" || std::string_view(c.key) == "rate";
        EXPECT_EQ(!logs.empty(), !readable) << c.key;
    }
}

TEST_F(ConfigStoreTest, DamagedClockIsRepairedWhereTheReadStoresItsDefault) {
    store().SetString("energy_last_time_added", "yesterday-ish");
    // This clock's read writes its default when the key is missing, and damage ends the same way,
    // so the bad text is replaced and the next read finds a good date.
    EXPECT_EQ(Config::ENERGY_LAST_ADDED_TIME.Get(), now);
    EXPECT_EQ(store().GetString("energy_last_time_added"), game::DateTimeText::Format(now));

    store().SetString("date_login", "not a date");
    // A damaged date reads like a missing one, a day back, but here the key exists. That is why
    // the gift clock stays unset, where a read of the missing key would set it.
    EXPECT_EQ(Config::LOGIN_DATE.Get(), game::DateTimeText::Format(now - 24h));
    EXPECT_FALSE(store().HasKey("last_refresh_time")) << "only a first start starts the gift clock";
    EXPECT_TRUE(Logged("date_login"));
}

// Gold and upgrades live in the store; SELECTED_MAP, ContinueLevel and AutoAttack live in memory.
// The three statics are set away from their starting values of 0, false and true, so that a reopen
// visibly resets them.
TEST_F(ConfigStoreTest, ValuesSurviveAReopenAndStaticsStartOver) {
    Config::GOLD = 999;
    Config::SetCharacterUpgrade(1, std::vector<int>{2, 5, 6, 7});
    Config::SELECTED_MAP = 3;
    Config::ContinueLevel = true;
    Config::AutoAttack = false;
    Reopen();
    EXPECT_EQ(Config::GOLD, 999);
    EXPECT_EQ(Config::GetCharacterUpgrade(1), (std::array<int, 4>{2, 5, 6, 7}));
    EXPECT_EQ(Config::SELECTED_MAP, 0);
    EXPECT_FALSE(Config::ContinueLevel);
    EXPECT_TRUE(Config::AutoAttack);
}

// Kills written as play writes them (each kill's pay and count as one change, without a disk sync), in a
// child killed outright the moment it reports a kill's setters have returned: every reported kill is
// there after the kill, and no kill is there by half.
TEST_F(ConfigStoreTest, KillsWrittenDuringPlaySurviveTheProcessKilledRightAfter) {
    constexpr int kKillAfter = 40;
    constexpr int kGold = 10;
    Config::Close(); // one process at a time on a store: the child takes it
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        // _exit ends the child without running the exit handlers or flushing the output buffers it
        // inherited from the test process. The codes 2 and 3 tell a failed open from a failed
        // report.
        if (!Config::Open(*engine_)) _exit(2);
        for (int kills = 1; kills <= 100000; ++kills) {
            {
                // The transaction covers both setters and closes with this block. The report must
                // come after the block, or a kill could be reported before it is committed.
                game::PrefsTransaction change;
                Config::GOLD += kGold;
                Config::KILL_ENEMY_NUM += 1;
            }
            if (write(ends[1], &kills, sizeof kills) != static_cast<ssize_t>(sizeof kills)) _exit(3);
        }
        _exit(0);
    }
    // The parent must drop its own write end. While that stays open, the read below never sees end
    // of file, and the loop would hang once the child is dead.
    close(ends[1]);
    int reported = 0;
    int kills = 0;
    // The loop runs on after the signal to drain reports already in the pipe, so reported can end
    // above 40. The == sends the signal once.
    while (read(ends[0], &kills, sizeof kills) == static_cast<ssize_t>(sizeof kills)) {
        reported = kills;
        if (reported == kKillAfter) kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    // Waiting for the child also makes sure that it is gone, and its hold on the store with it,
    // before the parent opens the store again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

    ASSERT_TRUE(Config::Open(*engine_));
    const int stored = Config::KILL_ENEMY_NUM;
    // The child can die after a commit but before its report, which leaves at most one more kill
    // stored than reported.
    EXPECT_TRUE(stored == reported || stored == reported + 1) << stored << " kills stored, " << reported << " reported";
    // Gold must match the kill count exactly: with 43 kills stored it is 125 + 430 = 555. A kill
    // kept by half would break this or the CollectGold check, which the gold setter feeds inside
    // the same transaction.
    EXPECT_EQ(Config::GOLD, 125 + kGold * stored);
    EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::CollectGold), kGold * stored);
}

TEST_F(ConfigStoreTest, DeletingEveryKeyReturnsTheProfileToItsDefaults) {
    Config::GOLD = 5;
    Config::BuyCharacter(2);
    Config::LEVEL_HARD_UNLOCKED = 4;
    store().DeleteAll();
    // There is no Reopen here: the defaults return because these reads go to the store, not to a
    // copy held in memory.
    EXPECT_EQ(Config::GOLD, 125);
    EXPECT_TRUE(Config::OWNED_CHARACTERS.Get().empty());
    EXPECT_EQ(Config::LEVEL_HARD_UNLOCKED, -1);
}

} // namespace
} // namespace profile_test
