// The designer data assets: the first byte picks one file of data/assets, the rest replaces it, and the
// whole catalogue then loads or is refused with the file and field named.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "core/data/AssetCatalogue.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static const std::array<const char*, 12> kFiles = {
        "heroes.json",       "level_star_quests.json", "achievements.json", "daily_quests.json",
        "milestone_daily_points.json", "chests.json",  "shop_items.json",   "special_offers.json",
        "star_quests.json",  "free_shop.json",         "avatar_map.json",   "reward_win.json"};
    static const fs::path assets = [] {
        const fs::path dir = fs::path(fuzz::ScratchDir()) / "assets";
        fs::remove_all(dir);
        fs::copy(GAME_SOURCE_DIR "/data/assets", dir, fs::copy_options::recursive);
        return dir;
    }();
    if (size < 1) return 0;
    const char* file = kFiles[data[0] % kFiles.size()];
    fuzz::WriteScratchFile(("assets/" + std::string(file)).c_str(), data + 1, size - 1);
    game::AssetCatalogue catalogue;
    std::string error;
    if (!catalogue.LoadAll(assets.string(), error) && error.empty()) std::abort();
    fs::copy_file(fs::path(GAME_SOURCE_DIR "/data/assets") / file, assets / file,
                  fs::copy_options::overwrite_existing);
    return 0;
}
