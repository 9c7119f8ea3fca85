#include "RenderFixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/render/Pictures.h"

using namespace rendertest;

namespace {

TEST(PictureTable, ReadsShapesSkipsBrokenEntriesAndStandsInForUnknownNames) {
    LogCapture log;
    eng::PictureTable table;
    table.Read(eng::Json::parse(R"({
        "sortingLayers": ["Background", "Default", "Effects"],
        "pictures": {
            "Coin": {"shape": "ellipse", "color": "#FFD23F", "label": "$", "size": [0.5, 0.5]},
            "Crate": {"shape": "rounded", "color": "#202020", "size": 2},
            "Bad shape": {"shape": "star"},
            "Bad size": {"size": [-1, 1]},
            "Typo": {"colour": "#FFFFFF"}
        }})"), "pictures.json");
    const eng::Picture& coin = table.Find("Coin");
    EXPECT_EQ(coin.shape, eng::PictureShape::Ellipse);
    EXPECT_EQ(coin.label, "$");
    EXPECT_EQ(coin.size, (eng::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(coin.labelColor, eng::Color::Black()) << "dark label on a light picture";
    EXPECT_EQ(table.Find("Crate").labelColor, eng::Color::White());
    EXPECT_EQ(table.Find("Crate").size, (eng::Vector2{2, 2}));
    for (const char* broken : {"Bad shape", "Bad size", "Typo"}) {
        EXPECT_FALSE(table.Has(broken)) << broken;
        EXPECT_EQ(log.Count(std::string("\"") + broken + "\""), 1) << broken;
    }
    const eng::Picture& missing = table.Find("Nowhere");
    EXPECT_EQ(missing.color, (eng::Color{1, 0, 1, 1}));
    table.Find("Nowhere");
    EXPECT_EQ(log.Count("Unknown picture \"Nowhere\""), 1) << "logged once";

    EXPECT_LT(table.SortingLayerRank("Background"), table.SortingLayerRank("Default"));
    EXPECT_LT(table.SortingLayerRank("Default"), table.SortingLayerRank("Effects"));
    EXPECT_EQ(table.SortingLayerRank("Nope"), table.SortingLayerRank("Default"));
    table.SortingLayerRank("Nope");
    EXPECT_EQ(log.Count("Unknown sorting layer \"Nope\""), 1);
}

TEST(PictureTable, ABrokenFileLeavesAnEmptyTable) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("pictures_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "pictures.json") << "{\"pictures\": {\"A\": ";
    LogCapture log;
    eng::PictureTable table;
    table.LoadFile((dir / "pictures.json").string());
    EXPECT_EQ(log.Count("not valid JSON"), 1);
    EXPECT_FALSE(table.Has("A"));
    EXPECT_EQ(table.SortingLayerRank("Default"), 0);
    table.LoadFile((dir / "absent.json").string());
    EXPECT_EQ(log.Count("cannot open"), 1);
    fs::remove_all(dir);
}

TEST_F(RenderTest, TheShippedPictureTableLoadsCleanly) {
    LogCapture log;
    eng::PictureTable table;
    table.LoadFile(GAME_SOURCE_DIR "/data/pictures.json");
    EXPECT_TRUE(table.Has("Square"));
    EXPECT_EQ(log.lines.size(), 0u);
}

} // namespace
