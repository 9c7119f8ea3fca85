// SVG art: every picture a skin names is loaded and rasterises; a missing or broken file is refused with
// its name.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/Pictures.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
// GAME_SOURCE_DIR has to be a string literal, since it is joined to "/data" while compiling.
const fs::path kData = GAME_SOURCE_DIR "/data";

TEST(PictureArt, EverySkinAttachmentNamesALoadedPictureThatRasterises) {
    eng::PictureTable table;
    table.LoadFile((kData / "pictures.json").string());
    std::string error;
    ASSERT_TRUE(table.LoadArt(kData.string(), error)) << error;
    int pictures = 0;
    for (const auto& file : fs::directory_iterator(kData / "skeletons")) {
        std::ifstream in(file.path());
        auto data = eng::SkeletonData::FromJson(eng::Json::parse(in), file.path().stem().string(), error);
        ASSERT_TRUE(data) << file.path() << ": " << error;
        for (const eng::Skin& skin : data->skins())
            for (const auto& [slot, attachment] : skin.attachments()) {
                // An attachment without a picture has nothing to check. The count below is of
                // attachments, so a picture shared by two skins counts twice.
                if (attachment.picture.empty()) continue;
                ++pictures;
                SCOPED_TRACE(file.path().filename().string() + " " + skin.name() + " " + slot);
                ASSERT_TRUE(table.Has(attachment.picture)) << attachment.picture;
                const eng::Picture& p = table.Find(attachment.picture);
                // svgSize is the size the SVG itself declares, so a skin may only use pictures
                // that carry art. The proportions compare as plain ratios: art of 10 by 20 on an
                // attachment 1 wide and 2 high gives 0.5 on both sides.
                EXPECT_GT(p.svgSize.x, 0);
                // Drawn the size the attachment asks for, the art is not stretched out of its proportions.
                EXPECT_NEAR(p.svgSize.x / p.svgSize.y, attachment.width / attachment.height, 0.15f) << attachment.picture;
            }
    }
    // Without this an empty or picture-free skeleton folder would pass, as the loops above would
    // check nothing.
    EXPECT_GT(pictures, 0) << "no skeleton draws pictures";
    // This pass covers the whole table, including art no skin uses. Entries drawn as plain shapes
    // have no SVG text and are skipped.
    for (const auto& [name, p] : table.all()) {
        if (p.svgText.empty()) continue;
        SDL_Surface* s = eng::RasteriseSvg(p.svgText, 64, 64, error);
        ASSERT_TRUE(s) << name << ": " << error;
        // Some texel is drawn.
        bool inked = false;
        // The scan needs 32-bit pixels with alpha in the top byte and rows without padding,
        // because it walks w * h values and ignores the pitch. Opaque black, 0xFF000000, shifts
        // down to 255 and counts as drawn; the loop ends at the first such texel.
        const auto* px = static_cast<const Uint32*>(s->pixels);
        for (int i = 0; i < s->w * s->h && !inked; ++i) inked = (px[i] >> 24) != 0;
        SDL_FreeSurface(s);
        EXPECT_TRUE(inked) << name;
    }
}

TEST(PictureArt, AMissingOrBrokenSvgFileIsRefusedWithItsName) {
    const char* good = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20"><rect width="10" height="20"/></svg>)";
    struct Case {
        const char* what;
        const char* artFile;    // under art/, empty for none
        const char* artText;
        const char* tableSvg;   // the "svg" of a pictures.json entry, empty for none
        const char* namedFile;  // expected in the error
    } cases[] = {
        {"unclosed element", "hero/arm.svg", "<svg viewBox=\"0 0 1 1\"><g></svg>", "", "hero/arm.svg"},
        {"not svg", "hero/leg.svg", "<html></html>", "", "hero/leg.svg"},
        {"no size", "hero/leg.svg", "<svg><rect/></svg>", "", "hero/leg.svg"},
        {"cut off", "leg.svg", "<svg viewBox=\"0 0 1 1\"><rect x=\"1", "", "leg.svg"},
        {"missing file", "", "", "art/coin.svg", "art/coin.svg"},
        {"outside the data", "", "", "../secret.svg", "../secret.svg"},
    };
    // Each case has its own folder and table, with one good file beside the one fault, so a
    // refusal can only come from that fault.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = testsupport::MakeTempDir("picture-art");
        fs::create_directories(dir / "art" / "hero");
        std::ofstream(dir / "art" / "hero" / "ok.svg") << good;
        if (*c.artFile) std::ofstream(dir / "art" / c.artFile) << c.artText;
        eng::PictureTable table;
        // The text stays open here: a second entry may follow, and the "}}" added at the Read call
        // closes both "pictures" and the document.
        std::string doc = R"({"pictures": {"Ok": {"svg": "art/hero/ok.svg", "size": [1, 2]})";
        if (*c.tableSvg) doc += std::string(R"(, "Coin": {"svg": ")") + c.tableSvg + "\"}";
        // In the first four cases the table names only ok.svg, yet the load must fail: art files
        // are read whether or not an entry names them.
        table.Read(eng::Json::parse(doc + "}}"), "pictures.json");
        std::string error;
        EXPECT_FALSE(table.LoadArt(dir.string(), error));
        EXPECT_NE(error.find(c.namedFile), std::string::npos) << error;
        fs::remove_all(dir);
    }
    // The good file alone loads, as an art part and as the table entry that names it.
    const fs::path dir = testsupport::MakeTempDir("picture-art");
    fs::create_directories(dir / "art" / "hero");
    std::ofstream(dir / "art" / "hero" / "ok.svg") << good;
    eng::PictureTable table;
    table.Read(eng::Json::parse(R"({"pictures": {"Ok": {"svg": "art/hero/ok.svg"}}})"), "pictures.json");
    std::string error;
    EXPECT_TRUE(table.LoadArt(dir.string(), error)) << error;
    // An art part is known by its path under art/ without the extension, and its size comes from
    // the last two viewBox numbers, here 10 and 20.
    EXPECT_EQ(table.Find("hero/ok").svgSize, (eng::Vector2{10, 20}));
    // The same file also fills the entry that names it, under the entry's own name.
    EXPECT_FALSE(table.Find("Ok").svgText.empty());
    fs::remove_all(dir);
}

} // namespace
