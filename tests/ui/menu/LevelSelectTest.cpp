// The level select on the game's own screens and data: where it opens, how it pages, what it previews.
#include <string>
#include <vector>

#include "../level/LevelScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/FragmentCharacter.h"
#include "ui/level/WinPanel.h"
#include "ui/menu/LevelSelectPanel.h"

namespace levelscreens {

using game::Config;
using Difficulty = Config::LevelDifficulty;

// Drives the level select from stored progress: the tests write unlocked levels, difficulty and
// stars into Config, open the panel through Open, then compare its buttons, marks and texts with
// the values Config holds afterwards. SetUp fetches the panel, and the small helpers turn the ten
// level buttons into numbers that a case table can list. The last two tests also bring in the win
// panel, which pays for the level that the stored map and level point at. Rows in one test share
// the same Config, so a row starts from whatever the row before left there.
class LevelSelectTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        select = Screen<game::LevelSelectPanel>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // select without checking it again.
        ASSERT_NE(select, nullptr);
    }
    void Open() {
        // Hiding first makes each call a fresh opening, even when the row before left the panel
        // up. The single frame runs before anything is read.
        ui->HideLevelSelectPanel(false);
        ui->ShowLevelSelectPanel(false);
        Frames(1);
    }
    int Interactable() const {
        int n = 0;
        // A missing button adds 0 because && stops before the dereference; otherwise the bool adds
        // 0 or 1.
        for (int k = 0; k < 10; ++k) n += select->LevelButton(k) && select->LevelButton(k)->interactable;
        return n;
    }
    // The level whose selection mark shows; -1 for none.
    int Marked() const {
        for (int k = 0; k < 10; ++k) {
            // Needs all ten buttons to exist. The search stops at the lowest marked level, so a
            // second mark further on would not change the result.
            eng::Transform* mark = select->LevelButton(k)->transform().Find("Select");
            if (mark && mark->gameObject().activeSelf()) return k;
        }
        return -1;
    }
    int StarsShown(int level) const {
        int n = 0;
        // Counts only the direct children of ActiveStars that are switched on.
        for (eng::Transform* star : select->LevelButton(level)->transform().Find("ActiveStars")->children())
            n += star->gameObject().activeSelf();
        return n;
    }
    // An empty handle reads the same as a hidden button: both give false.
    bool Shown(const eng::Handle<eng::Button>& b) const { return b && b->gameObject().activeSelf(); }

    game::LevelSelectPanel* select = nullptr;
};

TEST_F(LevelSelectTest, OpensOnTheNewestUnlockedLevelAndPagesThroughTheMaps) {
    // Levels count from 0 across a whole difficulty, ten to a map, so unlocked 23 is map 2, level
    // 3. Buttons 0 to 3 are then open, which gives interactable 4 and marked 3.
    struct Case {
        const char* name;
        Difficulty difficulty;
        int unlocked;
        int page; // -1 previous map, +1 next map, 0 none
        int map;
        int currentMap, currentLevel; // stored after the opening and the paging
        int interactable;
        int marked;
        bool previous, next;
    };
    const Case cases[] = {
        {"unlocked 23 opens on map 3, level 3-4", Difficulty::Normal, 23, 0, 2, 2, 3, 4, 3, true, true},
        {"back to map 2: a cleared map picks its tenth level", Difficulty::Normal, 23, -1, 1, 1, 9, 10, 9, true, true},
        {"on to map 4: nothing is picked, the stored level stays", Difficulty::Normal, 23, +1, 3, 2, 3, 0, -1, true,
         true},
        {"the first level: no way back", Difficulty::Normal, 0, 0, 0, 0, 0, 1, 0, false, true},
        {"a stored level past the last picks the last one", Difficulty::Normal, 50, 0, 4, 4, 9, 10, 9, true, false},
        {"an open hard difficulty", Difficulty::Hard, 5, 0, 0, 0, 5, 6, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hard row needs the normal levels finished: 49 is the last index of five maps with ten
        // levels each.
        Config::LEVEL_NORMAL_UNLOCKED = c.difficulty == Difficulty::Normal ? c.unlocked : 49;
        if (c.difficulty == Difficulty::Hard) Config::LEVEL_HARD_UNLOCKED = c.unlocked;
        Config::CURRENT_DIFFICULTY = c.difficulty;
        Open();
        // Paging back to a cleared map also moves the stored level, here to map 1, level 9. Paging
        // on to a locked map changes SELECTED_MAP alone, so the stored position stays at map 2,
        // level 3.
        if (c.page < 0) select->PreviousMap();
        if (c.page > 0) select->NextMap();
        EXPECT_EQ(Config::SELECTED_MAP, c.map);
        EXPECT_EQ(Config::CURRENT_MAP, c.currentMap);
        EXPECT_EQ(Config::CURRENT_LEVEL, c.currentLevel);
        EXPECT_EQ(Config::CURRENT_DIFFICULTY.Get(), c.difficulty);
        EXPECT_EQ(select->mapName->text, "MAP " + std::to_string(c.map + 1));
        // Labels count from 1 while the indices count from 0: button 3 on map 2 reads "3-4".
        EXPECT_EQ(select->LevelButton(3)->transform().Find("LevelTxt")->gameObject().GetComponent<eng::Text>()->text,
                  std::to_string(c.map + 1) + "-4");
        EXPECT_EQ(Interactable(), c.interactable);
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_EQ(Shown(select->previouseMapBtn), c.previous);
        EXPECT_EQ(Shown(select->nextMapBtn), c.next);
        // The first map uses the normal icon in both places; from the second map on, these two
        // levels carry the run and survival icons.
        EXPECT_EQ(select->iconLvl4->sprite, c.map > 0 ? select->runIcon : select->normalIcon);
        EXPECT_EQ(select->iconLvl8->sprite, c.map > 0 ? select->survivalIcon : select->normalIcon);
    }
}

TEST_F(LevelSelectTest, ALockedDifficultyIsRefusedAndAnOpenOneShowsItsGrid) {
    Config::LEVEL_NORMAL_UNLOCKED = 23;
    Open();
    select->ChooseDifficulty(Difficulty::Hard); // Hard is not open yet
    EXPECT_EQ(Config::SELECTED_DIFFICULTY, Difficulty::Normal);
    EXPECT_FALSE(select->hardBtn->transform().Find("Select")->gameObject().activeSelf());
    // The refusal must leave the normal grid in place: with 23 unlocked, the third map still has
    // its four open levels.
    EXPECT_EQ(Interactable(), 4);

    // 0 opens just the first level of hard. A difficulty that is still closed holds -1, as the
    // expectations in the last test show.
    Config::LEVEL_HARD_UNLOCKED = 0;
    select->ChooseDifficulty(Difficulty::Hard);
    EXPECT_EQ(Config::SELECTED_DIFFICULTY, Difficulty::Hard);
    EXPECT_TRUE(select->hardBtn->transform().Find("Select")->gameObject().activeSelf());
    EXPECT_EQ(Marked(), -1) << "a difficulty switch alone picks no level";
    // Browsing another difficulty moves only SELECTED_DIFFICULTY; the stored one that play goes by
    // keeps its value.
    EXPECT_EQ(Config::CURRENT_DIFFICULTY.Get(), Difficulty::Normal);
}

TEST_F(LevelSelectTest, StarsShowOnOpenLevelsOnlyAndAReplayPreviewsATenthOfTheGold) {
    Config::LEVEL_NORMAL_UNLOCKED = 3;
    // Levels 0 to 2 are cleared with 3, 1 and 2 stars. Level 3 is the newest one and has none yet.
    Config::SetMapStar(0, 0, std::vector<int>{3, 1, 2, 0, 0, 0, 0, 0, 0, 0});
    Open();
    EXPECT_EQ(StarsShown(0), 3);
    EXPECT_EQ(StarsShown(1), 1);
    EXPECT_EQ(StarsShown(4), 0);
    // Level 2 lies below the unlocked 3, so this choice is a replay: its gold is cut and the
    // fragment reward is hidden.
    select->ChooseLevel(2);
    const int base = Config::CalculateLevelReward();
    // The cast drops the fraction, so a base of 125 would preview 12. The base is read after the
    // choice because the reward call takes no level of its own.
    EXPECT_EQ(select->amountReward->text, std::to_string(static_cast<int>(base * 0.1f)));
    EXPECT_FALSE(select->fragmentCharacter->transform().parent()->gameObject().activeSelf());
    // Level 3 is the newest level and not yet cleared, so the full reward shows.
    select->ChooseLevel(3);
    EXPECT_EQ(select->amountReward->text, std::to_string(Config::CalculateLevelReward()));
}

// The preview of a first clear must show what the win screen then pays for the same level.
TEST_F(LevelSelectTest, TheFirstClearPreviewedIsTheOnePaid) {
    game::WinPanel* win = Screen<game::WinPanel>();
    ASSERT_NE(win, nullptr);
    // Covers the first level, one inside the first map, that map's tenth and one on the second
    // map. Setting unlocked to the level itself makes each of them a first clear.
    for (int level : {0, 2, 9, 11}) {
        SCOPED_TRACE(level);
        Config::LEVEL_NORMAL_UNLOCKED = level;
        Open();
        // The win panel is given only a star count, so the opening must already have stored the
        // right level.
        ASSERT_EQ(Config::CalculateCurrentLevel(), level);
        const game::RewardWin* row = game::AssetsManager::Instance().GetRewardWin(level, 0);
        // Without a fragment in the reward row there would be nothing to compare, so such a row
        // fails here instead of passing unnoticed.
        ASSERT_TRUE(row && row->fragId >= 0);
        ASSERT_TRUE(select->fragmentCharacter->transform().parent()->gameObject().activeSelf());
        // Both texts are copied before the win, so later changes to the panel cannot alter what is
        // compared.
        const std::string previewed = select->fragmentCharacter->amountText->text;
        const std::string gold = select->amountReward->text;
        // The payout is measured as a difference, which keeps fragments from earlier rounds out of
        // it.
        const int before = Config::GetCharacterFragment(row->fragId);
        win->SetLevelWin(3);
        Seconds(3.0);
        EXPECT_EQ(std::to_string(Config::GetCharacterFragment(row->fragId) - before), previewed);
        EXPECT_EQ(std::to_string(win->goldReward), gold);
        win->HidePanel();
    }
}

TEST_F(LevelSelectTest, TheLastLevelOfADifficultyOpensTheNext) {
    game::WinPanel* win = Screen<game::WinPanel>();
    ASSERT_NE(win, nullptr);
    // For hard and hell, -1 means still closed and 0 means open at the first level.
    struct Case {
        const char* name;
        Difficulty difficulty;
        int map, level;
        int hard, hell; // unlocked after the win
    };
    // Each row goes on from the profile the row before left.
    const Case cases[] = {
        {"an earlier normal level opens nothing", Difficulty::Normal, 4, 8, -1, -1},
        {"the last normal level opens hard", Difficulty::Normal, 4, 9, 0, -1},
        {"the last hard level opens hell", Difficulty::Hard, 4, 9, 49, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config::LEVEL_NORMAL_UNLOCKED = 49;
        // The hard row raises hard to its last level itself, because the row before left it at 0.
        // That is why 49 is expected for it afterwards.
        if (c.difficulty == Difficulty::Hard) Config::LEVEL_HARD_UNLOCKED = 49;
        Config::CURRENT_DIFFICULTY = c.difficulty;
        // Map 4, level 9 is index 49, the last of the difficulty; level 8 is 48 and must open
        // nothing.
        Config::CURRENT_MAP = c.map;
        Config::CURRENT_LEVEL = c.level;
        win->SetLevelWin(3);
        Seconds(3.0);
        win->HidePanel();
        EXPECT_EQ(Config::LEVEL_HARD_UNLOCKED, c.hard);
        EXPECT_EQ(Config::LEVEL_HELL_UNLOCKED, c.hell);
    }
    // Once open, the level select shows it unlocked.
    Config::CURRENT_DIFFICULTY = Difficulty::Normal;
    // Puts hard back from 49 to the state it has right after being opened.
    Config::LEVEL_HARD_UNLOCKED = 0;
    Open();
    select->ChooseDifficulty(Difficulty::Hard);
    EXPECT_EQ(Config::SELECTED_DIFFICULTY, Difficulty::Hard);
}

} // namespace levelscreens
