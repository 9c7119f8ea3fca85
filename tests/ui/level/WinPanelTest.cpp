/*
 * Checks the win screen: what a win pays and unlocks, which hero it shows, and what remains if the
 * player leaves or the process dies partway. The fixture sets the profile to the newest unlocked
 * level, and the tests start a win with SetLevelWin, run frames, then read the profile back. A win
 * waits before it pays, and leaving the scene in that wait cancels it, while leaving after the
 * payment keeps all of it. The last test kills a child process at one file write after another to
 * show that the payment is stored as a whole.
 */
#include <array>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "LevelScreensFixture.h"
#include "support/FaultyVfs.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "ui/hud/GameplayUI.h"
#include "ui/level/WinPanel.h"

namespace levelscreens {

using game::Config;

class WinPanelTest : public LevelScreensTest {
protected:
    // The base SetUp comes first, because Screen searches the UI root it creates. The profile is
    // changed after that, on top of its fresh state.
    void SetUp() override {
        LevelScreensTest::SetUp();
        win = Screen<game::WinPanel>();
        ASSERT_NE(win, nullptr);
        // The newest level is 2 of map 0, whose table row gives a hero's fragments.
        Config::LEVEL_NORMAL_UNLOCKED = 2;
        Config::CURRENT_LEVEL = 2;
        const game::RewardWin* row = game::AssetsManager::Instance().GetRewardWin(2, 0);
        // The row must give a real amount, or the fragment checks in the tests would hold even if
        // nothing were paid.
        ASSERT_TRUE(row && row->fragId >= 0 && row->amount > 0);
        hero = row->fragId;
        amount = row->amount;
    }
    // The whole win: the pay, the frame animation and the stored progress.
    void Win(int stars) {
        win->SetLevelWin(stars);
        Seconds(3.0);
    }
    // The level is counted within its map, so level 49 is read as Stars(9, 4).
    int Stars(int level, int map = 0) { return Config::GetMapStar(map, 0)[static_cast<size_t>(level)]; }

    game::WinPanel* win = nullptr;
    int hero = 0, amount = 0;
};

TEST_F(WinPanelTest, FirstClearPaysGoldAndFragmentsUnlocksStoresStarsAndMovesOn) {
    // Read before the win, which moves CURRENT_LEVEL on from 2 to 3.
    const int reward = Config::CalculateLevelReward();
    const int gold = Config::GOLD, frags = Config::GetCharacterFragment(hero);
    Win(2);
    EXPECT_EQ(win->goldReward, reward);
    EXPECT_EQ(Config::GOLD, gold + reward);
    EXPECT_EQ(Config::GetCharacterFragment(hero), frags + amount);
    EXPECT_EQ(win->fragmentID, hero);
    EXPECT_EQ(win->fragmentReward, amount);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 3);
    EXPECT_EQ(Stars(2), 2);
    EXPECT_EQ(Config::CURRENT_LEVEL, 3);
    ASSERT_TRUE(win->goldAmount);
    EXPECT_EQ(win->goldAmount->text, "<size=20>x</size>" + std::to_string(reward));
    EXPECT_TRUE(win->gameObject().activeSelf());
}

TEST_F(WinPanelTest, ReplayPaysATenthNoFragmentsAndKeepsTheBestStars) {
    // With level 3 already unlocked, the current level 2 is no longer the newest, which makes this
    // win a replay.
    Config::LEVEL_NORMAL_UNLOCKED = 3;
    Config::SetMapStar(2, 0, 0, 3);
    const int reward = Config::CalculateLevelReward();
    const int gold = Config::GOLD, frags = Config::GetCharacterFragment(hero);
    Win(2);
    // The cast drops the fraction: a full reward of 105 pays 10.
    EXPECT_EQ(win->goldReward, static_cast<int>(0.1f * static_cast<float>(reward)));
    EXPECT_EQ(Config::GOLD, gold + win->goldReward);
    EXPECT_EQ(Config::GetCharacterFragment(hero), frags);
    EXPECT_EQ(Stars(2), 3);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 3); // an older level unlocks nothing
    EXPECT_EQ(Config::CURRENT_LEVEL, 3);
}

// Level 49 is level 9 of map 4, counting ten levels to a map. The star stored beforehand is 1, so
// the 3 won here has to replace it.
TEST_F(WinPanelTest, MoreStarsReplaceFewerAndTheLastLevelUnlocksNothing) {
    Config::LEVEL_NORMAL_UNLOCKED = 49;
    Config::CURRENT_MAP = 4;
    Config::CURRENT_LEVEL = 9;
    Config::SetMapStar(9, 4, 0, 1);
    Win(3);
    EXPECT_EQ(Stars(9, 4), 3);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 49);
    EXPECT_EQ(Config::CURRENT_LEVEL, 10); // no wrap to the next map
}

// The hero on the screen is the one the level played, in its current skin and gun stage, dancing its win.
// A trial's keys are gone by the win, so the trial hero must come from the level, not the profile.
TEST_F(WinPanelTest, TheModelWearsTheHeroThatWonAndDancesItsWin) {
    struct Case {
        const char* name;
        const char* scene;
        int tried; // the trial hero, -1 in a normal level
        int hero, skin, stage;
    };
    const int equipped = Config::EQUIPPED_CHARACTER;
    // Picks a hero that differs from the equipped one and stays within 0 to 7: 0 gives 6, and 5
    // gives 3.
    const int other = (equipped + 6) % 8;
    const std::vector<Case> cases = {
        {"a level plays the equipped hero", "Level 2", -1, equipped, 3, 2},
        {"a trial plays the tried hero", "TryHero", other, other, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config::SetCurrentSkin(c.hero, c.skin);
        // The whole record is read and written back, so only the gun stage in its first entry
        // changes.
        std::array<int, 4> record = Config::GetCharacterUpgrade(c.hero);
        record[0] = c.stage;
        Config::SetCharacterUpgrade(c.hero, record);
        Config::TRY_CHARACTER = c.tried;
        LoadScene(c.scene);
        Win(3);

        const game::ScriptableCharacter* winner = game::AssetsManager::Instance().GetCharacterByID(c.hero);
        ASSERT_NE(winner, nullptr);
        eng::SkeletonGraphic* model = win->heroModel.Get();
        ASSERT_TRUE(model && model->skeleton() && model->state() && win->mixAndMatch);
        EXPECT_EQ(model->skeletonDataName, winner->skeletalData);
        // The HUD's portrait showed the same hero during play.
        auto* hud = game::UIManager::Instance().GetMainPanel<game::GameplayUI>();
        ASSERT_TRUE(hud && hud->model.Get());
        EXPECT_EQ(hud->model->skeletonDataName, winner->skeletalData);
        // Every slot of the skin shows its attachment, where the gun stage does not replace it.
        const eng::SkeletonData& data = model->skeleton()->data();
        const eng::Skin* worn = model->skeleton()->skin();
        const eng::Skin* outfit = data.FindSkin(winner->characterSkins[static_cast<size_t>(c.skin)]);
        const eng::Skin* gun = data.FindSkin(winner->gunSkins[static_cast<size_t>(c.stage)]);
        ASSERT_TRUE(worn && outfit && gun);
        for (const auto* part : {outfit, gun})
            for (const auto& [slot, attachment] : part->attachments()) {
                // Where both parts fill a slot the gun's attachment wins, and the pass over the
                // gun checks that slot.
                if (part == outfit && gun->GetAttachment(slot)) continue;
                const eng::Attachment* shown = worn->GetAttachment(slot);
                ASSERT_NE(shown, nullptr) << slot;
                EXPECT_EQ(shown->name, attachment.name) << slot;
            }
        const eng::TrackEntryPtr dance = model->state()->GetCurrent(0);
        ASSERT_TRUE(dance && dance->animation());
        EXPECT_EQ(dance->animation()->name, "win");
        EXPECT_TRUE(dance->loop);
        const std::string& fx = winner->mixFX[static_cast<size_t>(c.skin)];
        // The effect runs on a track of its own beside the dance on track 0. A skin that names no
        // effect must leave that track without an animation.
        const eng::TrackEntryPtr effect = model->state()->GetCurrent(game::CharacterMixAndMatch::kMixFXTrack);
        if (fx.empty()) EXPECT_FALSE(effect && effect->animation());
        else {
            ASSERT_TRUE(effect && effect->animation());
            EXPECT_EQ(effect->animation()->name, fx);
        }
    }
}

// The failed result comes first and must not use up the doubling, so the success after it still
// pays. A second success then adds nothing.
TEST_F(WinPanelTest, DoubledRewardPaysOnceAndOnlyOnSuccess) {
    Win(1);
    // Read after the win, so these already hold the first payment and only the doubling shows as a
    // difference.
    const int gold = Config::GOLD, frags = Config::GetCharacterFragment(hero);
    using S = game::AdsManager::ADS_CALLBACK_STATE;
    win->GiveDoubleRewardCallback(S::FAIL);
    EXPECT_EQ(Config::GOLD, gold);
    win->GiveDoubleRewardCallback(S::SUCCESS);
    EXPECT_EQ(Config::GOLD, gold + win->goldReward);
    EXPECT_EQ(Config::GetCharacterFragment(hero), frags + amount);
    win->GiveDoubleRewardCallback(S::SUCCESS);
    EXPECT_EQ(Config::GOLD, gold + win->goldReward);
    EXPECT_EQ(Config::GetCharacterFragment(hero), frags + amount);
}

TEST_F(WinPanelTest, AWinWaitingWhenItsSceneIsLeftPaysNothing) {
    const int gold = Config::GOLD;
    win->SetLevelWin(3);
    // Half a second is still within the wait before the payment. The three seconds in the next
    // scene would be enough for a win that had kept running.
    Seconds(0.5);
    LoadScene("Main");
    Seconds(3.0);
    EXPECT_EQ(Config::GOLD, gold);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 2);
    EXPECT_EQ(Config::CURRENT_LEVEL, 2);
    // Nor does a doubled reward that comes in the next scene.
    win->GiveDoubleRewardCallback(game::AdsManager::ADS_CALLBACK_STATE::SUCCESS);
    EXPECT_EQ(Config::GOLD, gold);
}

// What a win pays or changes, read back from the profile.
struct WinState {
    int gold, fragments, collected, unlocked, stars, currentLevel;
    // Compares all six values, so a state with the gold paid but the stars missing equals neither
    // the one before nor the one after.
    bool operator==(const WinState&) const = default;
};

TEST_F(WinPanelTest, LeavingAsTheScreenOpensKeepsTheWholeWin) {
    const int gold = Config::GOLD;
    win->SetLevelWin(3);
    // Steps frame by frame and stops at the first change of gold, so the scene is left right after
    // the payment.
    for (int i = 0; i < 600 && Config::GOLD == gold; ++i) Frames(1);
    ASSERT_NE(Config::GOLD, gold) << "the win never paid";
    LoadScene("Main"); // before the frame animation is over
    Seconds(3.0);
    EXPECT_EQ(Config::GetCharacterFragment(hero), amount);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 3);
    EXPECT_EQ(Stars(2), 3);
    EXPECT_EQ(Config::CURRENT_LEVEL, 3);
}

// Each round restores the same profile and lets a child process play the win until it is killed at
// file write number killAt. The parent then reads the profile, which must show the state before
// the win or the one after it, never a mix. The rounds end when a child gets through without being
// killed.
TEST_F(WinPanelTest, AWinKilledBetweenAnyTwoWritesPaysAllOfItOrNothing) {
    const fs::path profile = dir / "profile.db";
    auto read = [&] {
        return WinState{Config::GOLD,
                        Config::GetCharacterFragment(hero),
                        Config::Store().GetInt("collect_gold_key", 0),
                        Config::LEVEL_NORMAL_UNLOCKED,
                        Stars(2),
                        Config::CURRENT_LEVEL};
    };
    const WinState before = read();
    const int reward = Config::CalculateLevelReward();
    // The unlocked level, the stars and the current level all become 3, and the collected gold
    // grows by the same reward as the purse.
    const WinState after{before.gold + reward, before.fragments + amount, before.collected + reward, 3, 3, 3};
    // Closed before copying, so the file is complete, and before the fork, since an open SQLite
    // connection must not be carried into a child.
    Config::Close();
    const fs::path saved = dir / "before-win.db";
    fs::copy_file(profile, saved);

    bool finished = false;
    for (int killAt = 0; !finished && killAt < 300; ++killAt) {
        SCOPED_TRACE("killed at file write " + std::to_string(killAt));
        // SQLite keeps recent writes in these files. Left over from a killed child, they could be
        // applied to the restored profile.
        for (const char* companion : {"-wal", "-shm"}) fs::remove(profile.string() + companion);
        fs::copy_file(saved, profile, fs::copy_options::overwrite_existing);
        // The child gets its own copy of the engine and the win screen, so the parent's stay as
        // they were and every round starts alike.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            testsupport::FaultyVfs::Install();
            if (!Config::Open(engine)) _exit(2);
            // Armed after the profile is open, so the writes that opening makes are not counted.
            testsupport::FaultyVfs::Arm(killAt);
            win->SetLevelWin(3);
            Seconds(3.0);
            // _exit skips the destructors and TearDown, which would delete the directory the
            // parent still needs.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        finished = WIFEXITED(status);
        if (finished) ASSERT_EQ(WEXITSTATUS(status), 0);
        else ASSERT_EQ(WTERMSIG(status), SIGKILL);

        // Opening lets SQLite recover what the killed child left behind, so the values read are
        // those a restarted game would see.
        ASSERT_TRUE(Config::Open(engine));
        const WinState now = read();
        if (finished) EXPECT_EQ(now, after) << "a win that ran to its end was not kept";
        else
            EXPECT_TRUE(now == before || now == after)
                << "gold " << now.gold << ", fragments " << now.fragments << ", unlocked " << now.unlocked << ", stars "
                << now.stars << ", current level " << now.currentLevel;
        // The next round overwrites the file, so it must not be open then.
        Config::Close();
    }
    EXPECT_TRUE(finished) << "the win never got to its end";
    // Leaves the profile open as SetUp did, because TearDown closes it.
    ASSERT_TRUE(Config::Open(engine));
}

} // namespace levelscreens
