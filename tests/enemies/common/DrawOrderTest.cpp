// The hero's figure draws in front of every enemy's figure, by the sorting layers and orders the prefabs
// give their skeletons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/Pictures.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = GAME_SOURCE_DIR "/data";

struct Figure {
    std::string prefab;
    int rank = 0, order = 0;
};

// The skeleton figures on the roots of the prefabs whose names start with `prefix`.
std::vector<Figure> Figures(const std::string& prefix, eng::PictureTable& table) {
    std::vector<Figure> out;
    for (const auto& entry : fs::directory_iterator(kData / "prefabs")) {
        const std::string name = entry.path().stem().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::ifstream in(entry.path());
        const eng::Json doc = eng::Json::parse(in, nullptr, false);
        if (!doc.is_object() || !doc.contains("components")) continue;
        for (const eng::Json& c : doc["components"])
            if (c.value("type", "") == "SkeletonAnimation")
                out.push_back(
                    {name, table.SortingLayerRank(c.value("sortingLayer", "Default")), c.value("sortingOrder", 0)});
    }
    return out;
}

TEST(DrawOrder, EveryHeroFigureDrawsInFrontOfEveryEnemyFigure) {
    eng::PictureTable table;
    table.LoadFile((kData / "pictures.json").string());
    const std::vector<Figure> heroes = Figures("Hero_", table), enemies = Figures("Enemy", table);
    ASSERT_FALSE(heroes.empty());
    ASSERT_FALSE(enemies.empty());
    for (const Figure& hero : heroes)
        for (const Figure& enemy : enemies)
            EXPECT_LT(std::make_pair(enemy.rank, enemy.order), std::make_pair(hero.rank, hero.order))
                << hero.prefab << " behind " << enemy.prefab;
}

} // namespace
