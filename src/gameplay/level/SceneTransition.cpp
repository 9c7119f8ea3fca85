/*
 * Runs a scene change as one coroutine that stops game time, covers the screen, loads, uncovers
 * and picks the music. The public load calls all end in LoadSceneRoutine, and each new call stops
 * the running one first. The cover works through the scale of its window: CloseScene shrinks it to
 * nothing and OpenScene grows it again. The routine's timed waits count real time, because the
 * time scale stays 0 until its last step.
 */
#include "gameplay/level/SceneTransition.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/profile/Config.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
constexpr const char* kStartScene = "Splash";
constexpr const char* kMenuScene = "Main";
// The menu music starts part-way into its clip.
constexpr int kMenuMusicStart = 55;
constexpr float kMusicDelay = 0.5f;
constexpr const char* kCoverPrefab = "SceneTransitionCover";
} // namespace

void SceneTransition::Awake() {
    Singleton<SceneTransition>::Awake();
    // The base Awake can leave this object destroyed; such an object must not build a cover.
    if (gameObject().isDestroyed()) return;
    // A transition made on first use has no cover yet: it puts up the designer's one.
    if (!splash) {
        if (eng::GameObject* canvas = eng::SceneLoader::Instantiate(kCoverPrefab, &transform())) {
            if (eng::Transform* cover = canvas->transform().Find("Splash")) splash = &cover->gameObject();
            if (eng::Transform* window = canvas->transform().Find("Splash/Unmask")) unmask = &window->gameObject();
        }
    }
    // Plain empty objects stand in when the prefab or one of its children is not found, so both
    // handles are filled from here on.
    if (!splash) splash = eng::Engine::Get().CreateGameObject("Splash", &transform());
    if (!unmask) unmask = eng::Engine::Get().CreateGameObject("Unmask", &splash->transform());
    splash->SetActive(false);
}

void SceneTransition::LoadScene(const std::string& _name, float delay) {
    // A routine stopped midway leaves the time scale at 0; the new one sets it back to 1 when it
    // ends.
    StopAllCoroutines();
    StartCoroutine(LoadSceneRoutine(_name, delay));
}

void SceneTransition::LoadMainMenu() { LoadScene(kMenuScene, 0); }

void SceneTransition::LoadLevel(int _level) {
    // With ten levels per map, level 3 of map 2 loads "Level 23".
    LoadScene(fmt::format("Level {}", _level + Config::CURRENT_MAP * Config::LEVELS_PER_MAP), 0);
}

void SceneTransition::ReloadScene(float delay) {
    eng::Scene* active = eng::Engine::Get().activeScene();
    std::string name = active ? active->name() : kMenuScene;
    StopAllCoroutines();
    StartCoroutine(LoadSceneRoutine(name, delay));
}

void SceneTransition::CloseScene() {
    if (splash) splash->SetActive(true);
    if (!unmask) return;
    eng::Transform& window = unmask->transform();
    window.SetLocalScale({kOpenScale, kOpenScale, kOpenScale});
    maskTween_ =
        eng::Tween::Scale(window, eng::Vector3{0, 0, 0}, kMaskSeconds).SetEase(eng::Ease::InOutQuad).SetUpdate(true);
}

void SceneTransition::OpenScene() {
    if (!unmask) return;
    eng::Transform& window = unmask->transform();
    window.SetLocalScale({0, 0, 0});
    // The callback holds its own handle to the cover and tests it, as the object may be gone when
    // the tween ends.
    eng::Handle<eng::GameObject> cover = splash;
    // This tween follows game time, so it starts to move only after LoadSceneRoutine has set the
    // time scale back to 1.
    maskTween_ = eng::Tween::Scale(window, eng::Vector3{kOpenScale, kOpenScale, kOpenScale}, kMaskSeconds)
                     .SetEase(eng::Ease::InOutQuad)
                     .OnComplete([cover] {
                         if (cover) cover->SetActive(false);
                     });
}

// The name is taken by value because the coroutine lives on across its waits, after the caller's
// string may be gone.
eng::Routine SceneTransition::LoadSceneRoutine(std::string _name, float delay) {
    eng::Engine& engine = eng::Engine::Get();

    // Stop time, offer an interstitial (never when leaving the start scene), wait.
    eng::Time::SetTimeScale(0);
    eng::Scene* active = engine.activeScene();
    if (active && active->buildIndex() != 0)
        if (AdsManager* ads = AdsManager::Instance.Get()) ads->ShowInterstitialAd();
    // True for every scene but the menu, the start scene included. It has to be read before the
    // load, while the old scene is still the active one.
    const bool isLastSceneLevel = !active || active->name() != kMenuScene;
    if (delay > 0) co_await eng::WaitForSecondsRealtime(delay);

    // Close the cover.
    CloseScene();
    // Lasts as long as the closing tween, so the load starts behind a closed cover.
    co_await eng::WaitForSecondsRealtime(kMaskSeconds);

    // Load by build index; a name missing from the build list loads its last scene.
    int index = engine.GetBuildIndexByName(_name);
    eng::Log::Info("Scene name: {}", _name);
    eng::Log::Info("Scene index: {}", index);
    // With 12 scenes in the build list, a missing name loads index 11.
    if (index < 0) index = static_cast<int>(engine.buildList().size()) - 1;
    std::shared_ptr<eng::AsyncOperation> operation = engine.LoadSceneAsync(index);

    // Poll the load once a frame, then let the new scene settle behind the cover.
    while (!operation->isDone) co_await eng::NextFrame();
    co_await eng::WaitForSecondsRealtime(kMaskSeconds);

    // Open the cover, switch the music, reopen the menu's popups, let time run.
    OpenScene();
    AudioManager& audio = AudioManager::Instance();
    if (_name == kMenuScene) {
        audio.StopMusic();
        audio.PlayMusic("Main", kMusicDelay, kMenuMusicStart);
        if (Config::ContinueLevel) {
            UIManager::Instance().ShowLevelSelectPanel(true);
            // Each flag is cleared as it is used, so a request reopens its popup for one visit to
            // the menu only.
            Config::ContinueLevel = false;
        }
        if (Config::IS_SHOW_GET_GEM_POPUP) {
            Config::IS_SHOW_GET_GEM_POPUP = false;
            UIManager::Instance().ShowGetGemSubscription(true);
        }
    } else {
        // Only a change from the menu stops the music first.
        if (!isLastSceneLevel) audio.StopMusic();
        audio.PlayMusic("Gameplay", kMusicDelay, 0);
    }
    eng::Time::SetTimeScale(1);
}

ENG_REGISTER_COMPONENT(SceneTransition, [](eng::Fields<SceneTransition>& f) {
    f("splash", &SceneTransition::splash);
    f("unmask", &SceneTransition::unmask);
});

} // namespace game
