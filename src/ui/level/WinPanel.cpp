/*
 * Pays a won level and plays the win screen. SetLevelWin resets the reward boxes and starts the
 * trial or the normal task, which waits a moment, pays, shows the panel, awaits its frame and then
 * brings in the stars. Each task carries the sceneVisit_ it started with and gives up after a wait
 * if StillHere no longer accepts it. The pay comes before the panel is shown, so leaving during
 * the animation loses nothing. Values that depend on the current level must be read before PayWin,
 * which moves CURRENT_LEVEL on.
 */
#include "ui/level/WinPanel.h"

#include <fmt/format.h>

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/SceneTransition.h"
#include "meta/hero/HeroModelView.h"
#include "meta/rewards/FragmentCharacter.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
constexpr const char* kTrialScene = "TryHero";
// A replay of a level that already holds stars pays a tenth.
constexpr float kReplayFactor = 0.1f;
// Star i starts at 0.5 + 0.2 * i seconds, so the third starts at 0.9 and has finished growing at
// 1.9.
constexpr float kStarDelay = 0.5f, kStarStagger = 0.2f, kStarDuration = 1.0f;
constexpr float kGrowDuration = 0.25f;

// Reads the stars of CURRENT_LEVEL on the current map and difficulty; a level outside the list has
// 0, which callers take as not yet cleared.
int StoredStars() {
    const int level = Config::CURRENT_LEVEL;
    const std::vector<int> list =
        Config::GetMapStar(Config::CURRENT_MAP, static_cast<int>(Config::CURRENT_DIFFICULTY.Get()));
    if (level < 0 || level >= static_cast<int>(list.size())) return 0;
    return list[static_cast<size_t>(level)];
}

bool InTrialScene() {
    eng::Scene* active = eng::Engine::Get().activeScene();
    return active && active->name() == kTrialScene;
}

std::string Amount(int n) { return fmt::format("<size=20>x</size>{}", n); }

// The screen's waits run on game time: they hold while the game is paused.
eng::WaitForSeconds GameMilliseconds(int ms) { return eng::WaitForSeconds(ms / 1000.0); }

// The box a label or tile sits in.
void ShowBox(eng::Component* inBox, bool on) {
    if (!inBox) return;
    // Switching the parent hides the label together with the frame and icon around it; a component
    // without a parent is left alone.
    eng::Transform* box = inBox->transform().parent();
    if (box) box->gameObject().SetActive(on);
}

void SetActive(const eng::Handle<eng::Button>& button, bool on) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(on);
}

void SetWidthScale(const eng::Handle<eng::Button>& button, float x) {
    if (eng::Button* b = button.Get()) b->transform().SetLocalScale({x, 1, 1});
}

// Everything a win pays or changes, saved as one change: the first clear's fragments, the gold, the
// next level unlocked, the best stars and the current level moved on. A kill, or the player leaving
// while the screen animates, leaves all of it or none of it, so a replay never pays a first clear twice.
void PayWin(int starCount, int gold, int heroId, int fragments) {
    // The transaction lives to the end of the function, so every write below belongs to the one
    // change; a write moved out of this scope would no longer be saved with it.
    PrefsTransaction change;
    if (fragments > 0) Config::SetCharacterFragment(heroId, Config::GetCharacterFragment(heroId) + fragments);
    Config::GOLD += gold;
    const int global = Config::CalculateCurrentLevel();
    // Only a win at or beyond the unlocked level opens another: with 4 unlocked, winning level 4
    // gives 5, and replaying level 2 changes nothing. The second test keeps the value below
    // MAX_LEVEL.
    if (global >= Config::GetDifficultyUnlockedLevel(Config::CURRENT_DIFFICULTY) && global + 1 < Config::MAX_LEVEL) {
        switch (Config::CURRENT_DIFFICULTY.Get()) {
        case Config::LevelDifficulty::Normal: Config::LEVEL_NORMAL_UNLOCKED += 1; break;
        case Config::LevelDifficulty::Hard: Config::LEVEL_HARD_UNLOCKED += 1; break;
        case Config::LevelDifficulty::Hell: Config::LEVEL_HELL_UNLOCKED += 1; break;
        }
    }
    // The last level of a difficulty opens the first level of the next one.
    if (global == Config::MAX_LEVEL - 1) {
        // A negative value marks a difficulty as still locked. Testing for it keeps a repeated win
        // of the last level from throwing a player who has reached Hard level 7 back to 0.
        if (Config::CURRENT_DIFFICULTY.Get() == Config::LevelDifficulty::Normal && Config::LEVEL_HARD_UNLOCKED < 0)
            Config::LEVEL_HARD_UNLOCKED = 0;
        else if (Config::CURRENT_DIFFICULTY.Get() == Config::LevelDifficulty::Hard && Config::LEVEL_HELL_UNLOCKED < 0)
            Config::LEVEL_HELL_UNLOCKED = 0;
    }
    // Stars only go up: 3 replaces 2, but 1 never replaces 3.
    if (StoredStars() < starCount)
        Config::SetMapStar(Config::CURRENT_LEVEL, Config::CURRENT_MAP,
                           static_cast<int>(Config::CURRENT_DIFFICULTY.Get()), starCount);
    // This has to stay last, because StoredStars, SetMapStar and the level calculation above all
    // work from CURRENT_LEVEL.
    Config::CURRENT_LEVEL += 1;
}
} // namespace

void WinPanel::Reflect(eng::Fields<WinPanel>& f) {
    ReflectPanel(f);
    f("mainFrame", &WinPanel::mainFrame);
    f("stars", &WinPanel::stars);
    f("nextBtn", &WinPanel::nextBtn);
    f("menuBtn", &WinPanel::menuBtn);
    f("x2RewardBtn", &WinPanel::x2RewardBtn);
    f("upgradeBtn", &WinPanel::upgradeBtn);
    f("goldAmount", &WinPanel::goldAmount);
    f("gemAmount", &WinPanel::gemAmount);
    f("fragmentCharacter", &WinPanel::fragmentCharacter);
    f("sFrame", &WinPanel::sFrame);
    f("aFrame", &WinPanel::aFrame);
    f("bFrame", &WinPanel::bFrame);
    f("cFrame", &WinPanel::cFrame);
    f("heroModel", &WinPanel::heroModel);
    f("mixAndMatch", &WinPanel::mixAndMatch);
}

void WinPanel::Awake() {
    BasePanel::Awake();
    Listen();
}

void WinPanel::Listen() {
    // A win belongs to the scene it started in; every load starts a new visit. (A screen that has never
    // been shown has not woken yet, so the first win listens too.)
    if (sceneToken_) return;
    sceneToken_ = eng::Engine::Get().AddSceneLoadedListener([this](eng::Scene&) { ++sceneVisit_; });
}

// The listener captures this, so it is taken off before the panel is destroyed; the cleared token
// lets Listen register again.
void WinPanel::OnDestroy() {
    if (sceneToken_) eng::Engine::Get().RemoveSceneLoadedListener(sceneToken_);
    sceneToken_ = 0;
}

void WinPanel::OnEnable() {
    // Only menu and upgrade are bound here, once. LevelWin binds next and the doubling button
    // after its frame has played.
    if (boundOnce_) return;
    boundOnce_ = true;
    if (eng::Button* b = menuBtn.Get())
        b->onClick.AddListener([] { SceneTransition::Instance().LoadMainMenu(); }, this);
    if (eng::Button* b = upgradeBtn.Get())
        b->onClick.AddListener([] { UIManager::Instance().ShowCharacterSelectPanel(true); }, this);
}

std::string WinPanel::GetRaritySpriteByTier(int tier) const {
    switch (static_cast<Tier>(tier)) {
    case Tier::S: return sFrame;
    case Tier::A: return aFrame;
    case Tier::B: return bFrame;
    case Tier::C: return cFrame;
    }
    // A tier outside the four has no frame, and the caller gets an empty sprite name.
    return {};
}

// Listen comes first so that the visit number handed to the task is already being counted. A trial
// ignores starCount. The boxes are reset here because the panel still shows the state of its
// previous win.
void WinPanel::SetLevelWin(int starCount) {
    Listen();
    ShowBox(fragmentCharacter.Get(), false);
    ShowBox(goldAmount.Get(), true);
    ShowBox(gemAmount.Get(), false);
    if (InTrialScene()) {
        StartTask(TryCharacterWin(sceneVisit_));
        return;
    }
    StartTask(LevelWin(starCount, sceneVisit_));
}

eng::Task<void> WinPanel::AwaitFrame() {
    if (UIAnimation* frame = mainFrame.Get()) co_await frame->Enable();
}

// A hero missing from the catalogue or a missing model costs only the picture; the caller goes on
// with the pay and the screen.
void WinPanel::ShowHero() {
    const int id = GameManager::PlayedHero();
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(id);
    eng::SkeletonGraphic* model = heroModel.Get();
    if (!hero || !model) {
        eng::Log::Warning("WinPanel: no hero {} or no model to show it; the screen shows no hero", id);
        return;
    }
    HeroModelView::Dress(model, mixAndMatch.Get(), *hero, Config::GetCurrentSkin(id), Config::GetEvolve(id), true);
    if (eng::AnimationState* state = model->state()) state->SetAnimation(0, "win", true);
}

// A count larger than the list lights every star there is, and a missing star is skipped without
// shifting the delays of the others.
void WinPanel::ShowStars(int count) {
    for (size_t i = 0; i < stars.size(); ++i) {
        eng::GameObject* star = stars[i].Get();
        if (!star) continue;
        const bool on = static_cast<int>(i) < count;
        star->SetActive(on);
        if (!on) continue;
        star->transform().SetLocalScale({0, 0, 0});
        eng::Tween::Scale(star->transform(), 1.0f, kStarDuration)
            .SetDelay(kStarDelay + kStarStagger * static_cast<float>(i))
            .SetEase(eng::Ease::OutBack)
            .SetTarget(star);
    }
}

eng::Task<void> WinPanel::LevelWin(int starCount, uint64_t visit) {
    for (auto& star : stars)
        if (eng::GameObject* s = star.Get()) s->SetActive(false);
    // Cleared for each win so that one without fragments does not pay those of the win before.
    // fragmentID may keep its old value, as it is used only with a positive amount.
    fragmentReward = 0;
    co_await GameMilliseconds(kPayDelayMs);
    if (!StillHere(visit)) co_return; // left the level meanwhile: nothing more is paid

    // Read before PayWin, which may store new stars and then moves to another level. A level
    // reward of 255 pays 255 gold on the first clear and 25 on a replay, the cast dropping the
    // half.
    const int previous = StoredStars();
    const float factor = previous != 0 ? kReplayFactor : 1.0f;
    goldReward = static_cast<int>(factor * static_cast<float>(Config::CalculateLevelReward()));

    const int difficulty = static_cast<int>(Config::CURRENT_DIFFICULTY.Get());
    // A negative fragId means that the level gives no fragments; hero is also null when the
    // catalogue does not know the id.
    const RewardWin* reward = AssetsManager::Instance().GetRewardWin(Config::CalculateCurrentLevel(), difficulty);
    const ScriptableCharacter* hero =
        reward && reward->fragId >= 0 ? AssetsManager::Instance().GetCharacterByID(reward->fragId) : nullptr;
    if (previous == 0 && hero) {
        ShowBox(fragmentCharacter.Get(), true);
        if (FragmentCharacter* tile = fragmentCharacter.Get())
            tile->Setup(GetRaritySpriteByTier(static_cast<int>(hero->tier)), reward->amount, *hero);
        fragmentID = reward->fragId;
        fragmentReward = reward->amount;
    } else {
        // Logged only on a first clear, when fragments were due; on a replay the tile is simply
        // hidden.
        if (previous == 0 && reward && reward->fragId >= 0)
            eng::Log::Error("WinPanel: the level reward names hero {}, which the catalogue lacks; no fragments",
                            reward->fragId);
        ShowBox(fragmentCharacter.Get(), false);
    }
    ShowHero();

    if (eng::Text* label = goldAmount.Get()) label->text = Amount(goldReward);
    // The screen's tests below read the unlocked level as it was before this win.
    const int unlockedBefore = Config::LEVEL_NORMAL_UNLOCKED;
    // From here CURRENT_LEVEL points at the next level, so nothing below may use it to speak of
    // the level just won.
    PayWin(starCount, goldReward, fragmentID, fragmentReward);
    // Opens the doubling for this win and ties it to this visit; GiveDoubleRewardCallback checks
    // both.
    doublePaid_ = false;
    payVisit_ = visit;
    eng::Log::Info("Win: {} stars, {} gold, {} fragments", starCount, goldReward, fragmentReward);

    SetActive(nextBtn, true);
    SetActive(x2RewardBtn, true);
    // From 3 unlocked levels on, next and menu start with no width and grow in later. The tutorial
    // hints below need 2 or fewer, so a hint never points at a collapsed button.
    const bool collapse = unlockedBefore > 2;
    if (collapse) {
        SetWidthScale(nextBtn, 0);
        SetWidthScale(menuBtn, 0);
    }
    UIManager::Instance().ShowWinPanel(false);
    co_await AwaitFrame();
    if (!StillHere(visit)) co_return;

    ShowStars(starCount);
    // A player with nothing unlocked beyond level 0 is pointed to next; one with 1 or 2 is pointed
    // to menu, and only while a daily quest reward can be claimed; later wins give no hint.
    if (unlockedBefore < 1) {
        if (eng::Button* b = nextBtn.Get()) UIManager::Instance().SetTutorial(&b->gameObject());
    } else if (unlockedBefore <= 2 && Config::CAN_CLAIM_REWARD_DAILY_QUEST) {
        if (eng::Button* b = menuBtn.Get()) UIManager::Instance().SetTutorial(&b->gameObject());
    }

    // The panel is reused, so old listeners are removed first; otherwise a second win would run
    // Next twice on one click.
    if (eng::Button* b = nextBtn.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { Next(); }, this);
    }
    if (eng::Button* b = x2RewardBtn.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { AskDouble(); }, this);
    }

    co_await GameMilliseconds(kGrowDelayMs);
    // Without the collapse the buttons are at full width already and there is nothing to grow.
    if (!StillHere(visit) || !collapse) co_return;
    for (auto* button : {nextBtn.Get(), menuBtn.Get()})
        if (button)
            eng::Tween::ScaleX(button->transform(), 1.0f, kGrowDuration).SetEase(eng::Ease::Flash).SetTarget(button);
}

// A trial win pays a fixed number of gems and never calls PayWin, so stars, unlocked levels,
// fragments and the current level stay as they were.
eng::Task<void> WinPanel::TryCharacterWin(uint64_t visit) {
    for (auto& star : stars)
        if (eng::GameObject* s = star.Get()) s->SetActive(false);
    ShowBox(gemAmount.Get(), true);
    ShowBox(goldAmount.Get(), false);
    co_await GameMilliseconds(kPayDelayMs);
    if (!StillHere(visit)) co_return;
    ShowHero();
    if (eng::Text* label = gemAmount.Get()) label->text = Amount(kTrialGems);
    // Credited before the panel shows, so leaving during the frame animation keeps the gems.
    Config::GEM += kTrialGems;
    eng::Log::Info("Trial win: {} gems", kTrialGems);
    ShowBox(fragmentCharacter.Get(), false);
    // Next and doubling belong to normal levels; the menu button is not touched.
    SetActive(nextBtn, false);
    SetActive(x2RewardBtn, false);
    UIManager::Instance().ShowWinPanel(false);
    co_await AwaitFrame();
    if (!StillHere(visit)) co_return;
    // A trial has no star conditions here and shows three stars whatever the count.
    ShowStars(3);
}

// Runs after PayWin, so it sees the raised value: the first win turns 0 into 1 and loads level 1
// directly, the second gives 2 and goes through the menu with ContinueLevel set. Only the direct
// way has to switch the tutorial hint off itself.
void WinPanel::Next() {
    const int unlocked = Config::LEVEL_NORMAL_UNLOCKED;
    if (unlocked > 1) {
        Config::ContinueLevel = true;
        SceneTransition::Instance().LoadMainMenu();
        return;
    }
    SceneTransition::Instance().LoadLevel(unlocked);
    UIManager::Instance().TurnOffTutorial();
}

void WinPanel::AskDouble() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        eng::Log::Warning("WinPanel: no ad manager; no doubled reward");
        return;
    }
    ads->ShowRewardAd_CallBack(
        AnalyticsManager::RewardFor::MultiplyReward,
        [this](AdsManager::ADS_CALLBACK_STATE state) { GiveDoubleRewardCallback(state); }, nullptr, this);
}

void WinPanel::GiveDoubleRewardCallback(AdsManager::ADS_CALLBACK_STATE state) {
    // An unsuccessful ad changes nothing, so the offer stays open for another try.
    if (state != AdsManager::ADS_CALLBACK_STATE::SUCCESS) return;
    // Once per win, and only while its level is still loaded.
    if (doublePaid_ || payVisit_ != sceneVisit_) return;
    // Set before the pay, so a second result for the same win stops at the test above.
    doublePaid_ = true;
    {
        // Gold and fragments are saved as one change, and the inner block closes it before the
        // menu scene is loaded.
        PrefsTransaction change;
        Config::GOLD += goldReward;
        if (fragmentReward > 0)
            Config::SetCharacterFragment(fragmentID, Config::GetCharacterFragment(fragmentID) + fragmentReward);
    }
    eng::Log::Info("Win doubled: {} gold, {} fragments", goldReward, fragmentReward);
    SceneTransition::Instance().LoadMainMenu();
}

ENG_REGISTER_COMPONENT(WinPanel, &WinPanel::Reflect);

} // namespace game
