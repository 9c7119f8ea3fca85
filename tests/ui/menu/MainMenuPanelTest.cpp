#include "../level/LevelScreensFixture.h"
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
