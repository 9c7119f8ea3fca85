#pragma once
// The one place the game finds its designer data: the catalogue of data assets as a long-lived manager.
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/data/AssetCatalogue.h"
#include "core/profile/ProfileCatalogue.h"
#include "engine/core/Reflection.h"

namespace game {

class AssetsManager : public Singleton<AssetsManager>, public AssetCatalogue {
    ENG_COMPONENT(AssetsManager)
public:
    using AssetCatalogue::GetCurrentQuestSet;
    // The star conditions of the level currently selected in the profile.
    const LevelStarQuest* GetCurrentQuestSet() const;

    void Awake() override;
    void OnDestroy() override;

    // Whether the data of the assets folder loaded; the error names the file and the field.
    bool loaded() const { return loaded_; }
    const std::string& loadError() const { return loadError_; }
    // Uses the given data instead of the assets folder's (tests, tools).
    void Replace(const AssetCatalogue& catalogue);

private:
    void Publish();
    bool loaded_ = false;
    std::string loadError_;
    std::unique_ptr<AssetCatalogueView> profileView_;
};

} // namespace game
