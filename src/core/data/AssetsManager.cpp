#include "core/data/AssetsManager.h"

#include "core/profile/Config.h"
#include "engine/core/Log.h"

namespace game {

const LevelStarQuest* AssetsManager::GetCurrentQuestSet() const {
    return AssetCatalogue::GetCurrentQuestSet(Config::CURRENT_LEVEL, Config::CURRENT_MAP);
}

void AssetsManager::Awake() {
    Singleton<AssetsManager>::Awake();
    if (instance.Get() != this) return; // a second copy, already on its way out

    // The lists come from the data folder, read once for the whole run.
    loaded_ = LoadAll(eng::Engine::Get().dataDir() + "/assets", loadError_);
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
