// The test driver fights through a real level of enemies with every hero: it fires, uses the skill and
// throws grenades, wins, and its end line carries the shots fired and the HP left.
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "WeaponFixture.h"
#include "gameplay/level/Autoplay.h"

namespace weapons_test {
namespace {

using AutoplayFightTest = WeaponFixture;

TEST(AutoplayFigures, TheEndLineAddsShotsAndHP) {
    EXPECT_EQ(game::Autoplay::Figures(40, 180, 200), " shots 40 hp 180/200");
}

TEST_F(AutoplayFightTest, EveryHeroFightsThroughTheSecondLevel) {
    eng::SceneLoader::InstallSceneBuilder(engine);
    const fs::path outPath = root / "autoplay.txt";
    std::FILE* file = std::fopen(outPath.c_str(), "w");
    ASSERT_NE(file, nullptr);
    game::Autoplay& driver = game::Autoplay::Start(false);
    driver.out = file;
    for (int id = 0; id < 8; ++id) {
        SCOPED_TRACE(id);
        const long before = std::ftell(file);
        Config::TRY_CHARACTER = id;
        Config::CURRENT_LEVEL = 1;
        ClearEvents();
        engine.LoadSceneAsync("Level 1");
        for (int frame = 0; frame < 90 * 60 && std::ftell(file) == before; ++frame) engine.RunFrame();
        std::fflush(file);
        EXPECT_GT(Count(EventID::OnButtonAttack), 0);
        EXPECT_GT(Count(EventID::OnButtonSkill), 0) << "the skill, whenever it is ready and there is a target";
        EXPECT_GT(Count(EventID::OnButtonGrenade), 0);
    }
    std::fclose(file);
    std::ifstream in(outPath);
    std::string line;
    int won = 0;
    const std::regex end(R"(level "Level 1" won [0-9.]+s shots [1-9][0-9]* hp [1-9][0-9]*/[0-9]+)");
    while (std::getline(in, line)) {
        EXPECT_TRUE(std::regex_match(line, end)) << line;
        ++won;
    }
    EXPECT_EQ(won, 8);
}

} // namespace
} // namespace weapons_test
