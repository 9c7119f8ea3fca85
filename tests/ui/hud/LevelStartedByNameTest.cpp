// A level scene started by its name is played as the level it stands for: the current and selected map
// and level follow the name, and the HUD reads that level.
#include <optional>
#include <string>

#include "../level/LevelScreensFixture.h"
#include "engine/ui/Text.h"
#include "gameplay/level/LevelSceneName.h"
#include "ui/hud/GameplayUI.h"

namespace levelscreens {

using game::Config;

TEST_F(LevelScreensTest, ALevelSceneNameSelectsItsMapAndLevel) {
    struct Case {
        const char* scene;
        std::optional<int> map, level; // none: the selection stays as it was
    };
    const Case cases[] = {
        {"Level 0", 0, 0},    {"Level 5", 0, 5},    {"Level 16", 1, 6},   {"Level 49", 4, 9},
        {"Level 50", {}, {}}, {"Level -1", {}, {}}, {"Level 5a", {}, {}}, {"Level ", {}, {}},
        {"Main", {}, {}},     {"TryHero", {}, {}},  {"Splash", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Config::CURRENT_MAP = 2;
        Config::CURRENT_LEVEL = 3;
        Config::SELECTED_MAP = 2;
        Config::SELECTED_LEVEL = 3;
        EXPECT_EQ(game::SelectLevelOfScene(c.scene), c.map.has_value());
        EXPECT_EQ(Config::CURRENT_MAP, c.map.value_or(2));
        EXPECT_EQ(Config::CURRENT_LEVEL, c.level.value_or(3));
        EXPECT_EQ(Config::SELECTED_MAP, c.map.value_or(2));
        EXPECT_EQ(Config::SELECTED_LEVEL, c.level.value_or(3));
    }
}

TEST_F(LevelScreensTest, TheHudOfALevelStartedByNameReadsThatLevel) {
    Config::CURRENT_MAP = 0;
    Config::CURRENT_LEVEL = 2;
    ASSERT_TRUE(game::SelectLevelOfScene("Level 5"));
    LoadScene("Level 5");
    Frames(2);
    game::GameplayUI* hud = ui->GetMainPanel<game::GameplayUI>();
    ASSERT_TRUE(hud && hud->level);
    EXPECT_EQ(hud->level->text, "Lv: 1 - 6");
}

} // namespace levelscreens
