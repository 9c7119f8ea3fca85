#include "ui/menu/LevelStart.h"

#include "core/data/GameConst.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/level/SceneTransition.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
bool EnergyIsFree() { return Config::INFINITE_ENERGY || Config::SUBSCRIBE; }
} // namespace

bool LevelStart::HasEnergy() { return EnergyIsFree() || Config::ENERGY >= Config::ENERGY_REQUIRE_TO_PLAY; }

bool LevelStart::Play() {
    // A scene change stops time as it starts: a second tap on play while it runs charges nothing.
    if (eng::Time::timeScale() <= 0) {
        eng::Log::Info("Level start: a scene change is under way; not started again");
        return false;
    }
    UIManager& ui = UIManager::Instance();
    if (!HasEnergy()) {
        eng::Log::Info("Level start: {} energy, {} needed", Config::ENERGY.Get(), Config::ENERGY_REQUIRE_TO_PLAY);
        ui.ShowMoreEnergyPopup(true);
        return false;
    }
    {
        // The charge and the play counted together, only for a level that really starts.
        PrefsTransaction change;
        if (!EnergyIsFree()) Config::ENERGY -= Config::ENERGY_REQUIRE_TO_PLAY;
        Config::AddDailyQuestByType(GameConst::DailyQuestType::PlayNum, 1);
    }
    ui.TurnOffTutorial();
    SceneTransition::Instance().LoadLevel(Config::CURRENT_LEVEL);
    return true;
}

} // namespace game
