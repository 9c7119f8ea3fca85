// Every picture that a screen, prefab, scene or data asset names is in the picture table, so nothing the
// player sees falls back to the magenta stand-in; and the pictures' captions read as words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "core/data/ScriptableCharacter.h"
#include "engine/core/Reflection.h"
#include "engine/render/Pictures.h"
#include "meta/rewards/FragmentCharacter.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = GAME_SOURCE_DIR "/data";

// Fields that hold a picture name: "sprite", "avatar", and any field named for a sprite, frame, icon or
// image, or for the on and off pictures of a switch. Values starting with '#' point at objects instead.
bool NamesAPicture(const std::string& key) {
    static const std::regex rule("^(sprite|avatar)$|(Sprite|Frame|Icon|Image|On|Off)$");
    return std::regex_search(key, rule);
}

struct Use {
    std::string file, field, picture;
};

void CollectPictureNames(const eng::Json& j, const std::string& file, const std::string& key, std::vector<Use>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) CollectPictureNames(*it, file, it.key(), out);
    } else if (j.is_array()) {
        for (const eng::Json& item : j) CollectPictureNames(item, file, key, out);
    } else if (j.is_string() && NamesAPicture(key)) {
        const std::string name = j.get<std::string>();
        if (!name.empty() && name[0] != '#') out.push_back({file, key, name});
    }
}

// The table as the game loads it: pictures.json and the art files under data/art.
eng::PictureTable ShippedPictures() {
    eng::PictureTable table;
    table.LoadFile((kData / "pictures.json").string());
    std::string error;
    EXPECT_TRUE(table.LoadArt(kData.string(), error)) << error;
    return table;
}

TEST(PictureNames, EveryPictureTheDataNamesIsInThePictureTable) {
    const eng::PictureTable table = ShippedPictures();
    for (const char* folder : {"prefabs", "scenes", "assets"}) {
        SCOPED_TRACE(folder);
        std::vector<Use> uses;
        for (const auto& entry : fs::directory_iterator(kData / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const eng::Json doc = eng::Json::parse(in, nullptr, false);
            ASSERT_FALSE(doc.is_discarded()) << entry.path();
            CollectPictureNames(doc, entry.path().filename().string(), "", uses);
        }
        EXPECT_FALSE(uses.empty());
        for (const Use& use : uses)
            EXPECT_TRUE(table.Has(use.picture)) << use.file << ": " << use.field << " names \"" << use.picture << "\"";
    }
}

// The reward tiles show a hero by its portrait, named after the hero: one missing draws a magenta box.
TEST(PictureNames, EveryHeroHasTheStillPortraitItsTilesShow) {
    const eng::PictureTable table = ShippedPictures();
    std::ifstream in(kData / "assets" / "heroes.json");
    const eng::Json doc = eng::Json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.contains("heroes"));
    ASSERT_FALSE(doc["heroes"].empty());
    for (const eng::Json& entry : doc["heroes"]) {
        game::ScriptableCharacter hero;
        hero.characterName = entry.value("characterName", "");
        const std::string portrait = game::FragmentCharacter::PortraitOf(hero);
        EXPECT_TRUE(table.Has(portrait)) << portrait;
    }
}

TEST(PictureNames, CaptionsAreWordsNotJoinedNames) {
    std::ifstream in(kData / "pictures.json");
    const eng::Json doc = eng::Json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.contains("pictures"));
    // "SoundOn" or "CollectGold" on a button reads as a code name; "Sound On" reads as words.
    const std::regex joined("[a-z][A-Z]");
    for (auto it = doc["pictures"].begin(); it != doc["pictures"].end(); ++it) {
        const std::string label = it->value("label", "");
        EXPECT_FALSE(std::regex_search(label, joined)) << it.key() << ": \"" << label << "\"";
    }
}

} // namespace
