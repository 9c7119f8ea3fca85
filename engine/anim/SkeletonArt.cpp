/*
 * Walks the skeleton files of a data folder in name order and loads each by its stem, then either
 * hands the data to a callback or checks its skins' pictures against a table. Both walks pass over
 * skeletons that fail to load.
 */
#include "engine/anim/SkeletonArt.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Pictures.h"

namespace eng {

namespace {
// Looks at the top level only. A missing folder or a read error ends the loop through the error
// code instead of throwing, so the result may be empty.
std::vector<std::string> SkeletonNames(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(fs::path(dataDir) / "skeletons", ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
    // Directory order is unspecified; sorting makes the first missing picture reported the same
    // everywhere.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

void ForEachSkeletonFile(const std::string& dataDir, const std::function<void(const SkeletonData&)>& fn) {
    for (const std::string& name : SkeletonNames(dataDir))
        if (auto data = SkeletonData::Load(name)) fn(*data);
}

bool CheckSkeletonPictures(const std::string& dataDir, const PictureTable& table, std::string& error) {
    for (const std::string& name : SkeletonNames(dataDir)) {
        auto data = SkeletonData::Load(name);
        if (!data) continue; // its own line says why; the figures using it draw a stand-in
        for (const Skin& skin : data->skins())
            for (const auto& [slot, attachment] : skin.attachments())
                if (!attachment.picture.empty() && !table.Has(attachment.picture)) {
                    error = "skeletons/" + name + ".json skin \"" + skin.name() + "\" slot \"" + slot +
                        "\": no art for picture \"" + attachment.picture + "\" (art/" + attachment.picture + ".svg)";
                    return false;
                }
    }
    return true;
}

} // namespace eng
