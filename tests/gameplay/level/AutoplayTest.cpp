// The test driver plays "Level 0" of the game's data to its finish through the HUD's own calls and
// reports the win in one line; with exit-on-end the game then quits once the win has handed over.
#include "LevelFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "gameplay/level/Autoplay.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GameplayUI.h"

namespace level_test {
namespace {

TEST(Autoplay, PlaysLevelZeroToTheWinAndQuitsOnceTheWinHasHandedOver) {
    LevelWorld w;
    eng::SceneLoader::InstallSceneBuilder(w.engine);
    const fs::path out = w.root / "out.txt";
    std::FILE* file = std::fopen(out.c_str(), "w");
    ASSERT_NE(file, nullptr);
    game::Autoplay::Start(true).out = file;
    w.engine.LoadSceneAsync("Level 0");
    int frames = 0;
    for (; frames < 60 * 60 && !w.engine.quitRequested(); ++frames) w.engine.RunFrame();
    std::fclose(file);

    std::ifstream in(out);
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    EXPECT_TRUE(w.engine.quitRequested()) << "after " << frames << " frames";
    EXPECT_EQ(text.rfind("level \"Level 0\" won ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, 1) << "the win was paid before the game quit";
}

TEST(Autoplay, FollowsTheTutorialsOfTheFirstTwoLevelsToTheWin) {
    // Each level on the profile that meets its tutorial; the driver answers the pointers through the HUD.
    struct Case {
        const char* scene;
        int unlocked;
        const char* lastTaught; // the HUD control the tutorial reveals last
    } cases[] = {{"Level 0", 0, "JumpBig"}, {"Level 1", 1, "AutoFire"}};
    for (const Case& c : cases) {
        LevelWorld w;
        eng::SceneLoader::InstallSceneBuilder(w.engine);
        Config::LEVEL_NORMAL_UNLOCKED = c.unlocked;
        Config::CURRENT_LEVEL = c.unlocked;
        const fs::path out = w.root / "out.txt";
        std::FILE* file = std::fopen(out.c_str(), "w");
        ASSERT_NE(file, nullptr);
        game::Autoplay::Start(true).out = file;
        w.engine.LoadSceneAsync(c.scene);
        bool taught = false;
        for (int frames = 0; frames < 90 * 60 && !w.engine.quitRequested(); ++frames) {
            w.engine.RunFrame();
            game::UIManager* ui = game::UIManager::TryInstance();
            game::GameplayUI* hud = ui ? ui->GetMainPanel<game::GameplayUI>() : nullptr;
            eng::Transform* control = hud ? hud->transform().Find(c.lastTaught) : nullptr;
            if (game::GameManager::Instance.Get() && control && control->gameObject().activeInHierarchy()) taught = true;
        }
        std::fclose(file);
        std::ifstream in(out);
        std::stringstream read;
        read << in.rdbuf();
        EXPECT_EQ(read.str().rfind(std::string("level \"") + c.scene + "\" won ", 0), 0u) << read.str();
        EXPECT_TRUE(taught) << c.scene << ": the tutorial revealed " << c.lastTaught;
        EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED, c.unlocked + 1) << c.scene;
        Config::AutoAttack = true; // the next level's tutorial may have switched it off as the game quit
    }
}

TEST(Autoplay, WritesTheEndLineOfALevel) {
    EXPECT_EQ(game::Autoplay::EndLine("Level 3", true, 12.345), "level \"Level 3\" won 12.3s");
    EXPECT_EQ(game::Autoplay::EndLine("TryHero", false, 4), "level \"TryHero\" lost 4.0s");
}

} // namespace
} // namespace level_test
