#include "../level/LevelScreensFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "ui/menu/MainMenuPanel.h"

namespace levelscreens {

using game::Config;

TEST_F(LevelScreensTest, PlayStartsTheNextLevelPastTheEndOfAMap) {
    game::MainMenuPanel* menu = Screen<game::MainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    // After the tenth level of map 0 the current level reads 10: play goes on with map 1, level 0.
    Config::CURRENT_MAP = 0;
    Config::CURRENT_LEVEL = 10;
    menu->Play();
    EXPECT_EQ(Config::CURRENT_MAP, 1);
    EXPECT_EQ(Config::CURRENT_LEVEL, 0);
}

// The menu's hero panel shows a hero of the roster, dressed in the skin rolled for it; an undressed model
// leaves the panel empty.
TEST_F(LevelScreensTest, TheMenuHeroWearsTheRolledHeroAndSkin) {
    game::MainMenuPanel* menu = Screen<game::MainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->model);
    const auto& heroes = game::AssetsManager::Instance().charactersList;
    ASSERT_FALSE(heroes.empty());
    struct Case {
        int hero, skin, gunSkin;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{static_cast<int>(heroes.size()) - 1, 3, 4}}) {
        SCOPED_TRACE(c.hero);
        menu->DressModel(c.hero, c.skin, c.gunSkin);
        const game::ScriptableCharacter& hero = heroes[static_cast<size_t>(c.hero)];
        EXPECT_EQ(menu->model->skeletonDataName, hero.skeletalData);
        const auto* skins = menu->model->GetComponent<game::CharacterMixAndMatch>();
        ASSERT_NE(skins, nullptr);
        EXPECT_EQ(skins->characterSkins, hero.characterSkins);
        EXPECT_EQ(skins->gunSkins, hero.gunSkins);
    }
    // Every show dresses it again, as one of the roster's heroes.
    menu->HidePanel();
    menu->ShowPanel();
    Frames(1);
    bool known = false;
    for (const auto& hero : heroes) known = known || menu->model->skeletonDataName == hero.skeletalData;
    EXPECT_TRUE(known) << menu->model->skeletonDataName;
}

TEST_F(LevelScreensTest, MenuDotsFollowTheProfile) {
    game::MainMenuPanel* menu = Screen<game::MainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->freeShopNotify && menu->shopNotify);
    menu->ClaimFreeShop();
    EXPECT_EQ(menu->freeShopNotify->activeSelf(), static_cast<bool>(Config::CAN_OPEN_FREE_SHOP));
    menu->UpdateKey();
    EXPECT_EQ(menu->shopNotify->activeSelf(), static_cast<bool>(Config::CAN_OPEN_CHEST));
}

} // namespace levelscreens

namespace levelscreens {

// A pointer at a button whose screen is not built would hold the player under the overlay for good.
TEST_F(LevelScreensTest, TheMenuPointsOnlyAtButtonsWhoseScreensAreBuilt) {
    game::MainMenuPanel* menu = Screen<game::MainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(ui->tutorial);
    struct Case {
        const char* name;
        int unlocked;
        bool ownsFirstHero;
        bool dailyRewardWaiting;
        bool pointer;
    };
    const Case cases[] = {
        {"a first start points at play", 0, false, false, true},
        {"no hero owned past the second level: the roster's button", 2, false, false, true},
        {"a daily reward waiting at the fourth level: the quest button", 3, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config::LEVEL_NORMAL_UNLOCKED = c.unlocked;
        if (c.ownsFirstHero) Config::BuyCharacter(0);
        Config::CAN_CLAIM_REWARD_DAILY_QUEST = c.dailyRewardWaiting;
        menu->HidePanel(); // each row follows the one before: a pointer left from it must go
        menu->ShowPanel();
        Frames(2);
        EXPECT_EQ(ui->tutorial->activeSelf(), c.pointer);
    }
}

} // namespace levelscreens
