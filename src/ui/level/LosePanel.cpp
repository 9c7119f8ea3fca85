/*
 * Pays the consolation gold for a lost level and runs the lose screen's buttons and hero
 * animation. SetLevelLose picks the trial or the normal task by the active scene and hands it the
 * current sceneVisit_, a counter the scene-loaded listener raises on each load. After awaiting the
 * frame, a task compares its copy with the counter and stops if another scene has come in. The
 * same counter, kept in payVisit_, decides whether a finished ad may still double the pay, so
 * Listen has to run before a task starts.
 */
#include "ui/level/LosePanel.h"

#include <vector>

#include <fmt/format.h>

#include "core/profile/Config.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/level/SceneTransition.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
constexpr const char* kTrialScene = "TryHero";
constexpr const char* kMenuScene = "Main";
constexpr float kReplayFactor = 0.1f;

void SetActive(const eng::Handle<eng::Button>& button, bool on) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(on);
}
} // namespace

void LosePanel::Reflect(eng::Fields<LosePanel>& f) {
    ReflectPanel(f);
    f("mainFrame", &LosePanel::mainFrame);
    f("replayBtn", &LosePanel::replayBtn);
    f("menuBtn", &LosePanel::menuBtn);
    f("x2RewardBtn", &LosePanel::x2RewardBtn);
    f("upgradeBtn", &LosePanel::upgradeBtn);
    f("goldAmount", &LosePanel::goldAmount);
    f("heroModel", &LosePanel::heroModel);
    f("loseStart", &LosePanel::loseStart);
    f("loseLoop", &LosePanel::loseLoop);
}

void LosePanel::Awake() {
    BasePanel::Awake();
    Listen();
}

// The token doubles as the mark of a live listener, so Awake and SetLevelLose can both call this
// and a scene load still raises the counter by one.
void LosePanel::Listen() {
    // A loss belongs to the scene it started in (see the win screen).
    if (sceneToken_) return;
    sceneToken_ = eng::Engine::Get().AddSceneLoadedListener([this](eng::Scene&) { ++sceneVisit_; });
}

// The listener captures this, so it must be removed before the panel goes, or a later scene load
// would write to a destroyed object.
void LosePanel::OnDestroy() {
    if (sceneToken_) eng::Engine::Get().RemoveSceneLoadedListener(sceneToken_);
    sceneToken_ = 0;
}

void LosePanel::OnEnable() {
    // The listeners stay on the buttons between shows; without this flag a second show would make
    // one click act twice.
    if (boundOnce_) return;
    boundOnce_ = true;
    if (eng::Button* b = replayBtn.Get())
        b->onClick.AddListener(
            [] {
                // Replay and menu load the same scene; this flag, set before the load, is the
                // difference between them here.
                Config::ContinueLevel = true;
                SceneTransition::Instance().LoadScene(kMenuScene, 0);
            },
            this);
    if (eng::Button* b = menuBtn.Get())
        b->onClick.AddListener([] { SceneTransition::Instance().LoadScene(kMenuScene, 0); }, this);
    if (eng::Button* b = upgradeBtn.Get())
        b->onClick.AddListener([] { UIManager::Instance().ShowCharacterSelectPanel(true); }, this);
}

void LosePanel::SetLevelLose() {
    Listen();
    eng::Scene* active = eng::Engine::Get().activeScene();
    if (active && active->name() == kTrialScene) StartTask(TryCharacterLose(sceneVisit_));
    else StartTask(LevelLose(sceneVisit_));
}

eng::Task<void> LosePanel::AwaitFrame() {
    if (UIAnimation* frame = mainFrame.Get()) co_await frame->Enable();
}

// The gold is credited before the first await, so leaving during the frame animation keeps the pay
// and skips only the rest of the screen.
eng::Task<void> LosePanel::LevelLose(uint64_t visit) {
    const int reward = Config::CalculateLevelReward();
    const std::vector<int> stars =
        Config::GetMapStar(Config::CURRENT_MAP, static_cast<int>(Config::CURRENT_DIFFICULTY.Get()));
    const int level = Config::CURRENT_LEVEL;
    // A level outside the star list counts as never cleared and gets the full factor.
    const int previous = level >= 0 && level < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(level)] : 0;
    const float factor = previous != 0 ? kReplayFactor : 1.0f;
    // With a level reward of 500 a first try gives 1.0 * 500 * 0.2 = 100 gold and a replay 0.1 *
    // 500 * 0.2 = 10; the cast drops any fraction.
    goldReward = static_cast<int>(factor * static_cast<float>(reward) * kConsolation);
    if (eng::Text* label = goldAmount.Get()) label->text = fmt::format("<size=20>x</size>{}", goldReward);
    Config::GOLD += goldReward;
    doublePaid_ = false;
    payVisit_ = visit;
    eng::Log::Info("Lose: {} gold", goldReward);

    SetActive(replayBtn, true);
    SetActive(x2RewardBtn, true);
    UIManager::Instance().ShowLosePanel(false);
    co_await AwaitFrame();
    if (visit != sceneVisit_) co_return;
    StartTask(SetAnimationLose());
    if (eng::Button* b = x2RewardBtn.Get()) {
        // The panel is reused, so the listener of the previous loss is cleared first and one click
        // asks for one ad.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { AskDouble(); }, this);
    }
}

eng::Task<void> LosePanel::TryCharacterLose(uint64_t visit) {
    SetActive(replayBtn, false);
    SetActive(x2RewardBtn, false);
    UIManager::Instance().ShowLosePanel(false);
    co_await AwaitFrame();
    if (visit != sceneVisit_) co_return;
    StartTask(SetAnimationLose());
}

// The handle is read again after the wait because the model may have gone while the start
// animation played.
eng::Task<void> LosePanel::SetAnimationLose() {
    eng::SkeletonGraphic* model = heroModel.Get();
    if (!model || !model->state()) co_return;
    model->state()->SetAnimation(0, loseStart.name, false);
    // The start plays out in game time, whole milliseconds of it.
    co_await eng::WaitForSeconds(static_cast<int>(model->AnimationDuration(loseStart) * 1000) / 1000.0);
    if (eng::SkeletonGraphic* again = heroModel.Get(); again && again->state())
        again->state()->SetAnimation(0, loseLoop.name, true);
}

void LosePanel::AskDouble() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        eng::Log::Warning("LosePanel: no ad manager; no doubled reward");
        return;
    }
    ads->ShowRewardAd_CallBack(
        AnalyticsManager::RewardFor::MultiplyReward,
        [this](AdsManager::ADS_CALLBACK_STATE state) { GiveDoubleRewardCallback(state); }, nullptr, this);
}

void LosePanel::GiveDoubleRewardCallback(AdsManager::ADS_CALLBACK_STATE state) {
    // An unsuccessful ad leaves doublePaid_ as it was, so the player can ask again.
    if (state != AdsManager::ADS_CALLBACK_STATE::SUCCESS) return;
    // doublePaid_ starts out true, so a result that comes before any paid loss adds nothing.
    if (doublePaid_ || payVisit_ != sceneVisit_) return;
    doublePaid_ = true;
    Config::GOLD += goldReward;
    eng::Log::Info("Lose doubled: {} gold", goldReward);
    SceneTransition::Instance().LoadScene(kMenuScene, 0);
}

ENG_REGISTER_COMPONENT(LosePanel, &LosePanel::Reflect);

} // namespace game
