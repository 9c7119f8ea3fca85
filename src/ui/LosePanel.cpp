/*
 * Pays the consolation gold for a lost level, shows the lose screen, waits kLeaveDelayMs, then
 * hides it and loads the Main scene. SetLevelLose starts this sequence as a task and does not wait
 * for it. In the TryHero scene the payment is skipped and goldReward keeps its earlier value.
 */
#include "ui/LosePanel.h"

#include <vector>

#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/level/SceneTransition.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
constexpr const char* kTrialScene = "TryHero";
constexpr float kReplayFactor = 0.1f;
// A loss pays a fifth of what the win would.
constexpr float kConsolation = 0.2f;
} // namespace

void LosePanel::SetLevelLose() { StartTask(LevelLose()); }

eng::Task<void> LosePanel::LevelLose() {
    eng::Scene* active = eng::Engine::Get().activeScene();
    if (!active || active->name() != kTrialScene) {
        const int reward = Config::CalculateLevelReward();
        const std::vector<int> stars = Config::GetMapStar(Config::CURRENT_MAP, static_cast<int>(Config::CURRENT_DIFFICULTY.Get()));
        const int level = Config::CURRENT_LEVEL;
        // A level outside the star list counts as never cleared, so it gets the full factor.
        const int previous = level >= 0 && level < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(level)] : 0;
        const float factor = previous != 0 ? kReplayFactor : 1.0f;
        // The cast drops the fraction: a reward of 505 pays 101 on an uncleared level and 10 (from
        // 10.1) on a replay.
        goldReward = static_cast<int>(factor * static_cast<float>(reward) * kConsolation);
        Config::GOLD += goldReward;
        eng::Log::Info("Lose: {} gold", goldReward);
    }
    UIManager::Instance().ShowLosePanel(false);
    co_await eng::Delay(kLeaveDelayMs);
    HidePanel();
    SceneTransition::Instance().LoadScene("Main", 0);
}

ENG_REGISTER_COMPONENT(LosePanel, [](eng::Fields<LosePanel>& f) { BasePanel::ReflectPanel(f); });

} // namespace game
