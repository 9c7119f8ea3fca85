/*
 * Picture tables are read from JSON text and from files, then questioned through Has, Find and
 * SortingLayerRank, while a LogCapture counts the messages this causes. The capture has to exist
 * before the call whose messages are counted. Bad entries and unknown names are expected to cost
 * one log line and nothing more. The star outline is tested apart from the table, by comparing
 * areas.
 */
#include "RenderFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/render/Painter.h"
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
            "Badge": {"shape": "star", "color": "#F2B233"},
            "Bad shape": {"shape": "hexagon"},
            "Bad size": {"size": [-1, 1]},
            "Typo": {"colour": "#FFFFFF"}
        }})"),
               "pictures.json");
    const eng::Picture& coin = table.Find("Coin");
    EXPECT_EQ(coin.shape, eng::PictureShape::Ellipse);
    EXPECT_EQ(coin.label, "$");
    EXPECT_EQ(coin.size, (eng::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(coin.labelColor, eng::Color::Black()) << "dark label on a light picture";
    EXPECT_EQ(table.Find("Crate").labelColor, eng::Color::White());
    // A single number for "size" means a square, so 2 becomes 2 by 2.
    EXPECT_EQ(table.Find("Crate").size, (eng::Vector2{2, 2}));
    EXPECT_EQ(table.Find("Badge").shape, eng::PictureShape::Star);
    for (const char* broken : {"Bad shape", "Bad size", "Typo"}) {
        // A broken entry is dropped whole, even for one misspelt key, and the entries around it
        // stay. The quotes in the search text make it match the full name only.
        EXPECT_FALSE(table.Has(broken)) << broken;
        EXPECT_EQ(log.Count(std::string("\"") + broken + "\""), 1) << broken;
    }
    const eng::Picture& missing = table.Find("Nowhere");
    EXPECT_EQ(missing.color, (eng::Color{1, 0, 1, 1}));
    table.Find("Nowhere");
    EXPECT_EQ(log.Count("Unknown picture \"Nowhere\""), 1) << "logged once";

    // Ranks follow the order of "sortingLayers"; a layer listed later has the higher rank.
    EXPECT_LT(table.SortingLayerRank("Background"), table.SortingLayerRank("Default"));
    EXPECT_LT(table.SortingLayerRank("Default"), table.SortingLayerRank("Effects"));
    EXPECT_EQ(table.SortingLayerRank("Nope"), table.SortingLayerRank("Default"));
    table.SortingLayerRank("Nope");
    EXPECT_EQ(log.Count("Unknown sorting layer \"Nope\""), 1);
}

// The star is the one outline that is not convex: drawn as triangles, they must cover exactly its area.
TEST(PictureShapes, AStarFitsItsBoxAndItsTrianglesCoverItsArea) {
    // Sums the cross products of neighbouring corners and halves the result. For the unit square
    // (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1, 0, which gives 1. The absolute value makes
    // the winding direction irrelevant.
    auto area = [](const std::vector<eng::Vector2>& poly) {
        float a = 0;
        for (size_t i = 0; i < poly.size(); ++i) {
            // The modulo joins the last corner to the first; without it the outline would stay
            // open.
            const eng::Vector2 p = poly[i], q = poly[(i + 1) % poly.size()];
            a += p.x * q.y - q.x * p.y;
        }
        return std::fabs(a) * 0.5f;
    };
    for (const eng::Vector2 box : {eng::Vector2{1, 1}, eng::Vector2{3, 2}}) {
        std::vector<eng::Vector2> star, triangles;
        eng::shapes::Star(box.x, box.y, star);
        ASSERT_EQ(star.size(), 10u);
        EXPECT_NEAR(star[0].y, box.y * 0.5f, 1e-5f) << "one point up";
        for (const eng::Vector2 p : star)
            EXPECT_TRUE(std::fabs(p.x) <= box.x * 0.5f + 1e-5f && std::fabs(p.y) <= box.y * 0.5f + 1e-5f);
        ASSERT_TRUE(eng::shapes::Triangulate(star, triangles));
        ASSERT_EQ(triangles.size(), 24u); // ten corners make eight triangles
        float covered = 0;
        for (size_t i = 0; i < triangles.size(); i += 3)
            covered += area({triangles[i], triangles[i + 1], triangles[i + 2]});
        // Every triangle adds a positive area, so overlaps or triangles across the star's notches
        // push the sum above the outline's area, and gaps pull it below.
        EXPECT_NEAR(covered, area(star), 1e-4f);
    }
}

TEST(PictureTable, ABrokenFileLeavesAnEmptyTable) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("pictures_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "pictures.json") << "{\"pictures\": {\"A\": ";
    LogCapture log;
    eng::PictureTable table;
    table.LoadFile((dir / "pictures.json").string());
    EXPECT_EQ(log.Count("not valid JSON"), 1);
    EXPECT_FALSE(table.Has("A"));
    // Default still has a rank when no layers were read, so sorting works on an empty table.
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
    // The capture starts after the fixture's engine is built, so start-up messages do not count;
    // any line logged by the load does, whatever its level.
    EXPECT_EQ(log.lines.size(), 0u);
}

} // namespace
