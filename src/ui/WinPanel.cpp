/*
 * Settles a won level and leaves for the main menu. SetLevelWin picks one of two tasks: the
 * TryHero scene pays a fixed number of gems, while other scenes pay gold and first-clear
 * fragments, unlock the next level and store the stars. Both wait before paying, show the win
 * screen, wait again, hide it and load the menu. The steps of LevelWin share Config's current
 * level, map and difficulty, so their order matters.
 */
#include "ui/WinPanel.h"

#include <vector>

#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "core/data/AssetsManager.h"
#include "gameplay/level/SceneTransition.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
constexpr const char* kTrialScene = "TryHero";
constexpr int kTrialGems = 10;
// A replay of a level that already holds stars pays a tenth.
constexpr float kReplayFactor = 0.1f;

int StoredStars() {
    const int level = Config::CURRENT_LEVEL;
    const std::vector<int> stars = Config::GetMapStar(Config::CURRENT_MAP, static_cast<int>(Config::CURRENT_DIFFICULTY.Get()));
    // An index outside the list reads as no stars, which the callers treat as a first clear.
    if (level < 0 || level >= static_cast<int>(stars.size())) return 0;
    return stars[static_cast<size_t>(level)];
}

bool InTrialScene() {
    eng::Scene* active = eng::Engine::Get().activeScene();
    return active && active->name() == kTrialScene;
}
} // namespace

void WinPanel::SetLevelWin(int starCount) {
    if (InTrialScene()) {
        StartTask(TryCharacterWin());
        return;
    }
    StartTask(LevelWin(starCount));
}

eng::Task<void> WinPanel::LevelWin(int starCount) {
    // Cleared first because a replay or a level without fragments never assigns it again, and the
    // log below reports it.
    fragmentReward = 0;
    co_await eng::Delay(kPayDelayMs);

    // Gold, a tenth of it on a replay.
    const int previous = StoredStars();
    const float factor = previous != 0 ? kReplayFactor : 1.0f;
    goldReward = static_cast<int>(factor * static_cast<float>(Config::CalculateLevelReward()));

    // First-clear fragments.
    const int difficulty = static_cast<int>(Config::CURRENT_DIFFICULTY.Get());
    // Ten levels to a map: level 3 of map 2 becomes 23.
    const int global = Config::CURRENT_LEVEL + Config::CURRENT_MAP * 10;
    const RewardWin* reward = AssetsManager::Instance().GetRewardWin(global, difficulty);
    // A negative fragId means the level gives no fragments.
    if (previous == 0 && reward && reward->fragId >= 0) {
        fragmentID = reward->fragId;
        fragmentReward = reward->amount;
        Config::SetCharacterFragment(fragmentID, Config::GetCharacterFragment(fragmentID) + fragmentReward);
    }
    Config::GOLD += goldReward;
    eng::Log::Info("Win: {} stars, {} gold, {} fragments", starCount, goldReward, fragmentReward);
    UIManager::Instance().ShowWinPanel(false);

    // Unlock the next level when this was the newest one (and not the last).
    if (global >= Config::GetDifficultyUnlockedLevel(Config::CURRENT_DIFFICULTY) && global + 1 < Config::MAX_LEVEL) {
        // Each difficulty counts its unlocked levels separately. Winning level 23 raises the
        // counter only while it stands at 23 or lower, so replaying an older level unlocks
        // nothing.
        switch (Config::CURRENT_DIFFICULTY.Get()) {
        case Config::LevelDifficulty::Normal: Config::LEVEL_NORMAL_UNLOCKED += 1; break;
        case Config::LevelDifficulty::Hard: Config::LEVEL_HARD_UNLOCKED += 1; break;
        case Config::LevelDifficulty::Hell: Config::LEVEL_HELL_UNLOCKED += 1; break;
        }
    }
    // Stars never go down.
    if (StoredStars() < starCount) Config::SetMapStar(Config::CURRENT_LEVEL, Config::CURRENT_MAP, difficulty, starCount);
    // Comes after the stars are stored, since both StoredStars and SetMapStar use CURRENT_LEVEL to
    // find their entry.
    Config::CURRENT_LEVEL += 1;

    co_await eng::Delay(kLeaveDelayMs);
    HidePanel();
    SceneTransition::Instance().LoadMainMenu();
}

eng::Task<void> WinPanel::TryCharacterWin() {
    co_await eng::Delay(kPayDelayMs);
    Config::GEM += kTrialGems;
    eng::Log::Info("Trial win: {} gems", kTrialGems);
    UIManager::Instance().ShowWinPanel(false);
    co_await eng::Delay(kLeaveDelayMs);
    HidePanel();
    SceneTransition::Instance().LoadMainMenu();
}

ENG_REGISTER_COMPONENT(WinPanel, [](eng::Fields<WinPanel>& f) { BasePanel::ReflectPanel(f); });

} // namespace game
