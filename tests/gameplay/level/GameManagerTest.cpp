// The level controller: the stars of a run, the choice the lose sequence makes, the intro banner, the
// trial hero, dropped coins, and the two mends (a level is won once; a pit never traps the hero).
#include "ui/level/RevivePopup.h"
#include "ui/framework/UIManager.h"
#include "LevelFixture.h"

#include <cmath>
#include <functional>

#include "core/pool/ObjectPooler.h"
#include "engine/core/Time.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "ui/framework/UIManager.h"
#include "ui/level/LosePanel.h"

namespace level_test {
namespace {

using game::QuestDetail;
using game::QuestType;

// ---------------------------------------------------------------- stars

struct StarCase {
    const char* name;
    std::vector<QuestDetail> quests;
    // Each count is posted as that many separate events, so a row checks the controller's own
    // counting rather than a total handed to it.
    int kills = 0, grenadeKills = 0, bossKills = 0;
    double secondsToClear = 10; // game time from the set-up to the clear
    float hpPercent = 100;
    // One star for the clear plus one for each other condition met. ClearLevel quests add nothing,
    // so three of them still give 1, while three met conditions of other kinds give 4.
    int expected;
};

// Each row runs a level of its own from set-up to the win screen and reads the stars back from the
// profile, so the counting and the storing are tested together.
TEST(GameManagerStars, CountsOneStarAndEachConditionMetOnce) {
    const QuestDetail clear{QuestType::ClearLevel, 0};
    // The rows sit on both sides of each limit. Time and HP are strict: 60 seconds of 60 and 50
    // percent of 50 earn nothing, while 59.5 seconds and 51 percent do. Kills count from the goal
    // itself, 10 of 10.
    const std::vector<StarCase> cases = {
        {"only the clear, whatever happens", {clear, clear, clear}, 30, 5, 2, 5, 100, 1},
        {"nine kills of ten", {clear, {QuestType::KillZombies, 10}}, 9, 0, 0, 10, 100, 1},
        {"the tenth kill", {clear, {QuestType::KillZombies, 10}}, 10, 0, 0, 10, 100, 2},
        {"kills past the goal change nothing", {clear, {QuestType::KillZombies, 10}}, 25, 0, 0, 10, 100, 2},
        {"grenade kills", {clear, {QuestType::KillWithGrenade, 2}}, 0, 2, 0, 10, 100, 2},
        {"a boss counts once", {clear, {QuestType::KillBoss, 0}}, 0, 0, 2, 10, 100, 2},
        {"clear in exactly the time: no star", {clear, {QuestType::ClearInTime, 60}}, 0, 0, 0, 60, 100, 1},
        {"clear within the time", {clear, {QuestType::ClearInTime, 60}}, 0, 0, 0, 59.5, 100, 2},
        {"exactly half HP: no star", {clear, {QuestType::ClearWithHP, 50}}, 0, 0, 0, 10, 50, 1},
        {"above half HP", {clear, {QuestType::ClearWithHP, 50}}, 0, 0, 0, 10, 51, 2},
        {"three conditions met",
         {{QuestType::KillZombies, 1}, {QuestType::ClearInTime, 60}, {QuestType::ClearWithHP, 10}},
         1,
         0,
         0,
         30,
         100,
         4},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld w;
        // Must come before Build, which hands the catalogue to the AssetsManager that the level is
        // started with.
        w.SetQuests(c.quests);
        w.Build();
        auto& bus = game::EventDispatcher::Instance();
        for (int i = 0; i < c.kills; ++i) bus.PostEvent(EventID::KilledEnemy);
        for (int i = 0; i < c.grenadeKills; ++i) bus.PostEvent(EventID::KilledEnemyWithGrenade);
        for (int i = 0; i < c.bossKills; ++i) bus.PostEvent(EventID::KillBoss);
        // The cast drops the fraction. With a MaxHP of 100, the 51 percent row leaves 51 HP, just
        // over the limit.
        w.stats->currentHP = static_cast<int>(w.stats->MaxHP() * c.hpPercent / 100);
        // The start is moved back instead of playing the seconds out. No frame runs between here
        // and the LevelClear post, so the row's time is the time the controller measures.
        w.gm->startTime = static_cast<float>(eng::Time::time() - c.secondsToClear);
        bus.PostEvent(EventID::LevelClear);
        // The three waits add up to 4.2 seconds, which is 252 frames. A shorter run would read the
        // profile before the stars are in it.
        w.Seconds(1.5 + 2.1 +
                  0.6); // the hand-over, the win screen's pause, then its star frames before it stores the stars
        EXPECT_EQ(w.StoredStars(), c.expected);
    }
}

// ---------------------------------------------------------------- lose sequence

enum class Outcome { FreeRevive, ReviveOffer, LoseScreen };

// What the lose screen pays on a level never cleared.
int ConsolationGold() { return static_cast<int>(0.2f * static_cast<float>(Config::CalculateLevelReward())); }

struct LoseCase {
    const char* name;
    Cause cause;
    std::function<void(LevelWorld&)> before; // the profile and the level before the death
    // ReviveOffer stands for the whole path: the offer is shown, the test declines it, and the
    // lose screen follows.
    Outcome expected;
};

// Lets the skip button of the revive offer wake (two seconds after it opens) and presses it.
void DeclineTheOffer(LevelWorld& w) {
    // 2.1 seconds are 126 frames, six more than the button's two seconds.
    w.Seconds(2.1);
    auto* popup = game::UIManager::Instance().GetPopup<game::RevivePopup>();
    // A failed ASSERT leaves only this helper. The calling test goes on, and its gold check then
    // fails as well.
    ASSERT_NE(popup, nullptr);
    popup->SkipRevive();
    w.Frames(2);
}

// Two separate records decide the outcome: a profile flag for each kind of trap, spent by its
// first free revive, and the level's own revived flag, spent by the offer. The rows combine them
// to show that neither uses up the other.
TEST(GameManagerLose, ChoosesFreeTrapReviveThenTheOfferThenTheLoseScreen) {
    const auto nothing = [](LevelWorld&) {};
    const std::vector<LoseCase> cases = {
        {"first death ever by lava", Cause::Lava, nothing, Outcome::FreeRevive},
        {"first death ever by spikes", Cause::Spike, nothing, Outcome::FreeRevive},
        {"first death ever by a spinning blade", Cause::SpinningBlade, nothing, Outcome::FreeRevive},
        {"spikes again, in a later level", Cause::Spike, [](LevelWorld&) { Config::DEAD_BY_SPIKE = true; },
         Outcome::ReviveOffer},
        {"lava after a spike revive: each kind once", Cause::Lava, [](LevelWorld&) { Config::DEAD_BY_SPIKE = true; },
         Outcome::FreeRevive},
        {"an enemy", Cause::Unidentified, nothing, Outcome::ReviveOffer},
        {"an enemy once the level's offer was made", Cause::Unidentified, [](LevelWorld& w) { w.gm->revived = true; },
         Outcome::LoseScreen},
        {"a blade once the offer was made, its revive still unused", Cause::SpinningBlade,
         [](LevelWorld& w) { w.gm->revived = true; }, Outcome::FreeRevive},
    };
    for (const LoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld w;
        w.Build();
        // Runs after Build because some rows write to w.gm, which is null until then.
        c.before(w);
        // The three values are taken after the row's own changes and before the death, so the
        // checks below see only what the death did.
        const bool spikeUsedBefore = Config::DEAD_BY_SPIKE;
        const bool offeredBefore = w.gm->revived;
        const int goldBefore = Config::GOLD;
        w.Kill(c.cause);
        ASSERT_TRUE(w.stats->Dead());
        w.Frames(2);
        EXPECT_EQ(w.Logged("Screen: revive offer"), c.expected == Outcome::ReviveOffer ? 1 : 0);
        // Declining the offer reposts the fail, which opens the lose screen and pays the consolation.
        if (c.expected == Outcome::ReviveOffer) DeclineTheOffer(w);
        // Both other outcomes have reached the lose screen by now, through the declined offer or
        // directly, so both have paid. A free revive pays nothing.
        EXPECT_EQ(Config::GOLD - goldBefore, c.expected == Outcome::FreeRevive ? 0 : ConsolationGold());
        // For a free revive, the 2 frames above and these 48 make 50, short of the 60 in a second.
        // The 12 frames of the next wait make 62, so the two checks close in on the revive from
        // both sides.
        w.Seconds(0.8);
        EXPECT_TRUE(w.stats->Dead()) << "a free revive waits a second of real time";
        w.Seconds(0.2);
        EXPECT_EQ(w.stats->Dead(), c.expected != Outcome::FreeRevive);
        if (c.expected == Outcome::FreeRevive) {
            EXPECT_EQ(w.stats->CurrentHP(), w.stats->MaxHP());
            EXPECT_EQ(w.gm->revived, offeredBefore) << "a free revive leaves the level's offer alone";
            // Reads as "if lava killed the hero, the lava flag is now set". For other causes the
            // first half is true and the line checks nothing.
            EXPECT_TRUE(c.cause != Cause::Lava || Config::DEAD_BY_LAVA);
            EXPECT_TRUE(c.cause != Cause::Spike || Config::DEAD_BY_SPIKE);
            EXPECT_TRUE(c.cause != Cause::SpinningBlade || Config::DEAD_BY_SPIN_BLADE);
        } else {
            // Holds for the offer and the bare lose screen alike: the first sets the flag, the
            // second began with it set.
            EXPECT_TRUE(w.gm->revived);
            EXPECT_EQ(static_cast<bool>(Config::DEAD_BY_SPIKE), spikeUsedBefore) << "no trap revive used";
        }
    }
}

// Plays both deaths in one level, so the spike flag is set by the first revive itself and not by
// the test as in the table above.
TEST(GameManagerLose, ASecondDeathBySpikesGetsTheOfferAndThenTheLoseScreen) {
    LevelWorld w;
    w.Build();
    w.Kill(Cause::Spike); // the first spike death ever: free
    w.Seconds(1.1);
    ASSERT_FALSE(w.stats->Dead());
    EXPECT_EQ(w.Logged("Screen: revive offer"), 0);
    // Without this wait the second Kill would hit an invulnerable hero and leave it alive.
    w.Seconds(5.1); // the revive's invulnerability ends

    const int goldBefore = Config::GOLD;
    w.Kill(Cause::Spike);
    ASSERT_TRUE(w.stats->Dead());
    // 66 frames, longer than a free revive waits, so a hero still dead here was not given one.
    w.Seconds(1.1);
    EXPECT_TRUE(w.stats->Dead());
    EXPECT_TRUE(w.gm->revived);
    EXPECT_EQ(w.Logged("Screen: revive offer"), 1);
    DeclineTheOffer(w);
    EXPECT_EQ(Config::GOLD - goldBefore, ConsolationGold()) << "then the lose screen, once";
}

// ---------------------------------------------------------------- mends

TEST(GameManagerMends, ALevelIsWonOnce) {
    LevelWorld w;
    w.SetQuests({{QuestType::ClearLevel, 0}});
    w.Build();
    // Gold and reward are read before the win, because the win changes the gold and moves the
    // current level.
    const int goldBefore = Config::GOLD;
    const int reward = Config::CalculateLevelReward();
    auto& bus = game::EventDispatcher::Instance();
    bus.PostEvent(EventID::LevelClear);
    // Half a second falls inside the 1.5 second hand-over, so the second event arrives while the
    // first win is still under way.
    w.Seconds(0.5);
    bus.PostEvent(EventID::LevelClear); // the finish touched again, or a final room and a finish
    w.Seconds(4);
    EXPECT_EQ(w.Logged("Analytics: win_level_001"), 1);
    EXPECT_EQ(Config::GOLD, goldBefore + reward) << "paid once";
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 1) << "one unlock";
    EXPECT_EQ(Config::CURRENT_LEVEL, 1) << "the current level moves one step";
}

TEST(GameManagerMends, ADeadHeroTouchingTheFinishDoesNotWin) {
    LevelWorld w;
    w.Build();
    w.Kill(Cause::Unidentified);
    game::EventDispatcher::Instance().PostEvent(EventID::LevelClear);
    EXPECT_FALSE(w.gm->levelClear);
    // Waits out the hand-over and the win screen, so a win that was merely delayed would show in
    // the profile.
    w.Seconds(4);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 0) << "nothing unlocked";
    EXPECT_EQ(w.StoredStars(), 0);
}

TEST(GameManagerMends, ARevivedHeroComesBackOnThePitsRespawnPointNotInTheFall) {
    LevelWorld w;
    w.Build();
    w.AddPitAndKillZone();
    // x = 22 is the middle of the gap between the floor's end at 20 and the far side at 24, so the
    // body falls without touching either.
    w.body->transform().SetPosition({22, 0.5f, 0}); // over the pit
    // Stops at the frame of death, or after 180 frames (3 seconds) if nothing kills the hero.
    for (int i = 0; i < 180 && !w.stats->Dead(); ++i) w.Frames(1);
    ASSERT_TRUE(w.stats->Dead()) << "the kill zone under the pit kills";
    const eng::Vector3 point = w.respawn->transform().position();
    // Falling through the pit must have moved the checkpoint to the pit's respawn point before the
    // kill zone was reached, since the revive puts the hero there.
    EXPECT_NEAR(w.gm->checkpointPos.x, point.x, 1e-4f);
    EXPECT_NEAR(w.gm->checkpointPos.y, point.y, 1e-4f);
    // Called directly, so the offer and its popup play no part in where the hero lands.
    w.gm->RevivePlayer();
    w.Frames(2);
    EXPECT_NEAR(w.body->transform().position().x, point.x, 0.2f);
    EXPECT_GT(w.body->transform().position().y, -0.5f) << "on the ground beside the pit";
}

TEST(GameManagerMends, AHeroTheKillZoneCannotKillIsPutBackOnItsRevivePoint) {
    LevelWorld w;
    w.Build();
    w.AddPitAndKillZone();
    // Outlasts the 3 seconds run below, so the hero cannot become mortal halfway through the fall.
    w.stats->invulnerableTimer = 30; // just revived, or hit
    w.body->transform().SetPosition({22, 0.5f, 0});
    w.Seconds(3);
    EXPECT_FALSE(w.stats->Dead());
    EXPECT_EQ(w.stats->CurrentHP(), w.stats->MaxHP());
    EXPECT_NEAR(w.body->transform().position().x, w.respawn->transform().position().x, 0.3f);
    EXPECT_GT(w.body->transform().position().y, -0.5f) << "not falling for ever";
}

// ---------------------------------------------------------------- set-up

TEST(GameManagerSetUp, ShowsTheIntroBannerByLevelNumber) {
    struct Case {
        int map, level;
        const char* banner;
    };
    // Map 0 shows the mission start whatever the level, even on 3 and 7. On the later maps level 3
    // shows the run and level 7 the kill-all banner, and a plain level such as 9 shows none.
    const Case cases[] = {
        {0, 0, "Banner: mission-start"},     {0, 3, "Banner: mission-start"}, {1, 3, "Banner: run"},
        {2, 7, "Banner: kill all enermies"}, {0, 7, "Banner: mission-start"}, {3, 9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " level " << c.level);
        LevelWorld w;
        // The profile is opened by LevelWorld's constructor and read when the level starts, so
        // both values have to be set between the two.
        Config::CURRENT_MAP = c.map;
        Config::CURRENT_LEVEL = c.level;
        w.Build();
        EXPECT_EQ(w.Logged("Banner: "), c.banner ? 1 : 0);
        if (c.banner) { EXPECT_EQ(w.Logged(c.banner), 1); }
        // The analytics number counts from one across all maps: map 2 level 7 gives 2 * 10 + 7 + 1
        // = 28, logged as 028.
        EXPECT_EQ(w.Logged("Analytics: start_level_" + fmt::format("{:03}", c.map * 10 + c.level + 1)), 1);
    }
}

TEST(GameManagerSetUp, PlaysTheTrialHeroAndSkinForOneLevelStart) {
    LevelWorld w;
    const int equipped = Config::EQUIPPED_CHARACTER;
    // If hero 3 were the equipped one, the model and HP checks below would pass without a trial.
    ASSERT_NE(equipped, 3);
    Config::TRY_CHARACTER = 3;
    Config::TRY_SKIN = 2;
    w.Build();
    const game::ScriptableCharacter* hero = w.catalogue.GetCharacterByID(3);
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(w.body->transform().Find(hero->characterTemplate), nullptr) << "the trial hero's model under the body";
    EXPECT_EQ(w.stats->MaxHP(), Config::GetUpgradedHP(3));
    // Starting the level spends the trial: both fields go back to -1, which means no trial.
    EXPECT_EQ(Config::TRY_CHARACTER, -1);
    EXPECT_EQ(Config::TRY_SKIN, -1);
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, equipped) << "the next start plays the equipped hero";
}

TEST(GameManagerSetUp, ALevelWithoutItsHeroBodyStillRuns) {
    LevelWorld w;
    // Does by hand what Build does for the controller and leaves out the body, since Build itself
    // fails without one.
    game::AssetsManager::Instance().Replace(w.catalogue);
    eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"prefab": "LevelManager"})"));
    w.Frames(2);
    GameManager* gm = GameManager::Instance.Get();
    ASSERT_NE(gm, nullptr);
    EXPECT_FALSE(gm->player);
    // The star for the clear is there from the start, before any quest or event.
    EXPECT_EQ(gm->starCount, 1);
    EXPECT_EQ(w.Logged("Banner: mission-start"), 1);
}

// ---------------------------------------------------------------- coins

TEST(GameManagerCoins, ADroppedCoinFliesUpAndIsBackOnLayerZeroASecondLater) {
    LevelWorld w;
    w.Build();
    game::EventDispatcher::Instance().PostEvent(EventID::DropCoin, game::EventPayload(eng::Vector3{5, 2, 0}));
    eng::GameObject* coin = nullptr;
    for (auto handle : w.gm->objectPooler->pooledObjects)
        if (handle && handle->CompareTag("CoinDropInGame") && handle->activeSelf()) coin = handle.Get();
    ASSERT_NE(coin, nullptr);
    EXPECT_NEAR(coin->transform().position().x, 5, 1e-4f);
    // Dropped at height 2, the coin appears one unit higher.
    EXPECT_NEAR(coin->transform().position().y, 3, 1e-4f);
    EXPECT_EQ(coin->layer(), GameManager::kDroppedCoinLayer);
    EXPECT_TRUE(coin->transform().GetChild(0)->gameObject().activeSelf());
    const eng::Vector2 v = coin->GetComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_GT(v.y, 0);
    // With x passed first, atan2 gives the angle from straight up instead of from the x axis. A
    // velocity of (1, 2) lies exactly on the limit.
    EXPECT_LE(std::abs(std::atan2(v.x, v.y)), std::atan(0.5f) + 1e-3f) << "at most 26.6 degrees off vertical";
    // 54 frames, then 12 more make 66, so the change of layer is pinned between 0.9 and 1.1
    // seconds.
    w.Seconds(0.9);
    EXPECT_EQ(coin->layer(), GameManager::kDroppedCoinLayer);
    w.Seconds(0.2);
    EXPECT_EQ(coin->layer(), 0);
    EXPECT_FALSE(coin->transform().GetChild(0)->gameObject().activeSelf());
}

} // namespace
} // namespace level_test
