// Stored values at and past their limits: sums stop at the int limits, and values the game cannot use
// read as a safe value with a log line, leaving the store as it was.
#include "ProfileFixture.h"

#include <functional>
#include <limits>

namespace profile_test {
namespace {

using StoredRangesTest = ProfileFixture;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST_F(StoredRangesTest, WalletSumsAndCountersStopAtTheIntLimits) {
    struct Case {
        const char* what;
        int stored;
        int change; // added to gold, then to gems
        int expected;
    };
    // The first case would pass the top by 411 and the fourth would pass the bottom by 5; both
    // must stop at the limit instead of wrapping to the other sign. The second lands exactly on
    // the limit without needing a clamp.
    const Case cases[] = {
        {"gold near the top", kMax - 589, 1000, kMax},
        {"exactly to the top", kMax - 10, 10, kMax},
        {"at the top", kMax, 1, kMax},
        {"near the bottom", kMin + 5, -10, kMin},
        {"ordinary", 125, 10, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written straight to the store, so the starting value skips whatever Config does on
        // assignment. The += that follows reads it, adds and saves.
        store().SetInt("gold", c.stored);
        store().SetInt("gem", c.stored);
        Config::GOLD += c.change;
        Config::GEM += c.change;
        EXPECT_EQ(Config::GOLD, c.expected);
        EXPECT_EQ(Config::GEM, c.expected);
    }
    // Counters never wrap: a full-range drop is counted as the most there is.
    store().SetInt("spend_gold_key", kMax - 1);
    store().SetInt("gold", kMax);
    // Lowering gold counts as spending. This drop is 2^32 - 1, which does not fit in an int, and
    // the counter is already one below the top, so both the difference and the sum have to be
    // limited.
    Config::GOLD = kMin;
    EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::SpendGold), kMax);
    store().SetInt("gem", kMax);
    Config::GEM = kMin;
    EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::SpendGem), kMax);
    // Spending gems also advances the daily quest, whose progress is read back here as Loot and
    // must stop at the same limit.
    EXPECT_EQ(
        Config::DailyQuestConfig::FromJson(Config::GetDailyQuest(game::GameConst::DailyQuestType::SpendGem))->Loot,
        kMax);
    store().SetInt("kill_enemy_key", kMax);
    Config::KILL_ENEMY_NUM += 1;
    EXPECT_EQ(Config::KILL_ENEMY_NUM, kMax);
}

TEST_F(StoredRangesTest, IntsOutsideTheirRangeReadSafelyWithALine) {
    struct Case {
        const char* key;
        int stored;
        std::function<int()> read;
        int expected;
        bool logged;
    };
    // The fallback depends on the key. A bad level, map, difficulty or skin reads as 0, a bad hero
    // as 4 and a bad trial skin as -1, while the unlocked levels move to the nearest bound:
    // 2000000 becomes 50 and -7 becomes -1. Pairs such as 50 against 51 or map 4 against 5 mark
    // where a range ends.
    const Case cases[] = {
        {"current_level", 2000000, [] { return Config::CURRENT_LEVEL.Get(); }, 0, true},
        {"current_level", -1, [] { return Config::CURRENT_LEVEL.Get(); }, 0, true},
        {"current_level", 10, [] { return Config::CURRENT_LEVEL.Get(); }, 10, false}, // one past a map's last
        {"current_level", 51, [] { return Config::CURRENT_LEVEL.Get(); }, 0, true},
        {"current_map", 5, [] { return Config::CURRENT_MAP.Get(); }, 0, true},
        {"current_map", 4, [] { return Config::CURRENT_MAP.Get(); }, 4, false},
        {"current_difficulty", 3, [] { return static_cast<int>(Config::CURRENT_DIFFICULTY.Get()); }, 0, true},
        {"current_difficulty", 2, [] { return static_cast<int>(Config::CURRENT_DIFFICULTY.Get()); }, 2, false},
        {"equipped_character", 99, [] { return Config::EQUIPPED_CHARACTER.Get(); }, 4, true},
        {"equipped_character", 7, [] { return Config::EQUIPPED_CHARACTER.Get(); }, 7, false},
        {"current_skin_3", 9, [] { return Config::GetCurrentSkin(3); }, 0, true},
        {"current_skin_3", 3, [] { return Config::GetCurrentSkin(3); }, 3, false},
        {"try_skin", 4, [] { return Config::TRY_SKIN.Get(); }, -1, true},
        {"energy_amount", -5, [] { return Config::ENERGY.Get(); }, 0, true},
        {"energy_amount", 250, [] { return Config::ENERGY.Get(); }, 250, false}, // refills pass the cap
        {"normal_level_unlocked", 2000000, [] { return Config::LEVEL_NORMAL_UNLOCKED.Get(); }, 50, true},
        {"hard_level_unlocked", -7, [] { return Config::LEVEL_HARD_UNLOCKED.Get(); }, -1, true},
    };
    // Three bad values share the key "current_level" and each must log its own line, so a report
    // is held back per key and value together, not per key.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // Without this, a line left by an earlier case could satisfy the check on the log.
        ClearRecords();
        store().SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(Logged(std::string("\"") + c.key + "\" holds " + std::to_string(c.stored)), c.logged);
        EXPECT_EQ(store().GetInt(c.key, 0), c.stored); // nothing already saved is lost
    }
}

TEST_F(StoredRangesTest, ATrialHeroTheCatalogueDoesNotKnowPlaysTheDefaultHero) {
    // Only the trial key is stored, which shows that EQUIPPED_CHARACTER looks at it as well as at
    // its own key.
    store().SetInt("try_character", 42);
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, 4);
    EXPECT_TRUE(Logged("\"try_character\" holds 42"));
}

TEST_F(StoredRangesTest, HeroRecordsAreHeldToTheirStageAndCap) {
    struct Case {
        const char* stored;
        std::array<int, 4> expected; // stage, HP, damage, skill
    };
    // The stage is limited first, to 0 through 4, because the cap on the other three numbers
    // follows from it: 9 at stage 0, 29 at stage 2 and 49 at stage 4. So "9|999|-5|3" becomes
    // stage 4, 999 drops to 49, -5 rises to 0 and 3 stays.
    const Case cases[] = {
        {"9|999|-5|3", {4, 49, 0, 3}},
        {"-1|12|0|0", {0, 9, 0, 0}},
        {"2|29|29|29", {2, 29, 29, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store().SetString("upgrade_stats_1", c.stored);
        EXPECT_EQ(Config::GetCharacterUpgrade(1), c.expected);
        EXPECT_EQ(store().GetString("upgrade_stats_1", ""), c.stored);
    }
    // A clamped record still gives finite stats: stage 4 (factor 2.0) × (100 + 10 × 49).
    store().SetString("upgrade_stats_1", "9|999|-5|3");
    EXPECT_EQ(Config::GetUpgradedHP(1), 1180);
}

TEST_F(StoredRangesTest, ADamagedValueIsReportedOncePerRun) {
    store().SetInt("energy_amount", -5);
    // Values like this are read every frame, so a line for each read would flood the log.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Config::ENERGY, 0);
    int lines = 0;
    for (const auto& line : logs) lines += line.find("\"energy_amount\" holds -5") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(StoredRangesTest, DatesOutsideTheClockYearsReadAsNeverStored) {
    for (const char* text : {"01/01/0001 00:00:00", "12/31/9999 23:59:59"}) {
        SCOPED_TRACE(text);
        ClearRecords();
        store().SetString("energy_last_time_added", text);
        store().SetString("energy_reset", text);
        store().SetString("date_login", text);
        // Exact equality works because the test's clock stands still and holds whole seconds, so
        // nothing is lost when a time is saved as text.
        EXPECT_EQ(Config::ENERGY_RESET.Get(), now);
        EXPECT_EQ(Config::ENERGY_LAST_ADDED_TIME.Get(), now); // the clock starts now, stored
        // A login date that cannot be read counts as one day ago, which makes today a new day.
        EXPECT_EQ(Config::LOGIN_DATE.Get(), game::DateTimeText::Format(now - 24h));
        EXPECT_TRUE(Logged("not a date and time"));
    }
}

TEST_F(StoredRangesTest, ALoginDateAheadOfNowCountsAsADayChange) {
    struct Case {
        const char* what;
        DateTime stored;
        bool readsAsStored;
    };
    // With now at noon on 15 June, 23 hours ahead is 11:00 on the 16th and is kept as stored. 48
    // hours ahead is the 17th and reads as noon on the 14th, so a device clock once set far
    // forward does not hold back the next day change.
    const Case cases[] = {
        {"later today", now + 3h, true},
        {"within a day ahead", now + 23h, true},
        {"two days ahead", now + 48h, false},
        {"years ahead", now + 24h * 3650, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().SetString("date_login", game::DateTimeText::Format(c.stored));
        const std::string expected = game::DateTimeText::Format(c.readsAsStored ? c.stored : now - 24h);
        EXPECT_EQ(Config::LOGIN_DATE.Get(), expected);
    }
}

} // namespace
} // namespace profile_test
