#include "core/data/AssetsManager.h"

#include "core/profile/Config.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace game {

const LevelStarQuest* AssetsManager::GetCurrentQuestSet() const {
    return AssetCatalogue::GetCurrentQuestSet(Config::CURRENT_LEVEL, Config::CURRENT_MAP);
}

void AssetsManager::Awake() {
    Singleton<AssetsManager>::Awake();
    if (instance.Get() != this) return; // a second copy, already on its way out

    // The lists come from the data folder, read once for the whole run.
    const std::string folder = eng::Engine::Get().dataDir() + "/assets";
    loaded_ = LoadAll(folder, loadError_);
    // A hero whose skeleton does not load would play without a body; that is broken data like any other.
    for (std::size_t i = 0; loaded_ && i < charactersList.size(); ++i) {
        const std::string& skeleton = charactersList[i].skeletalData;
        if (eng::SkeletonData::Load(skeleton)) continue;
        loadError_ =
            fmt::format("{}/heroes.json: heroes[{}].skeletalData: skeleton \"{}\" does not load", folder, i, skeleton);
        loaded_ = false;
    }
    Publish();
}

void AssetsManager::Replace(const AssetCatalogue& catalogue) {
    static_cast<AssetCatalogue&>(*this) = catalogue;
    loaded_ = true;
    loadError_.clear();
    Publish();
}

void AssetsManager::Publish() {
    profileView_ = std::make_unique<AssetCatalogueView>(*this);
    Config::SetCatalogue(profileView_.get());

    // Every start records the current roster, so the stored list follows the hero assets.
    std::vector<int> ids;
    for (const ScriptableCharacter& hero : charactersList) ids.push_back(hero.ID);
    Config::ALL_CHARACTER = ids;
}

void AssetsManager::OnDestroy() {
    if (instance.Get() == this) Config::SetCatalogue(nullptr);
    Singleton<AssetsManager>::OnDestroy();
}

ENG_REGISTER_COMPONENT(AssetsManager, nullptr);

} // namespace game
