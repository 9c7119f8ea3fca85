#pragma once
// Every change of scene: time stops, an interstitial is offered, a full-screen cover closes, the scene
// loads by its place in the build list, the cover opens, the music switches, the menu's pending popups
// reopen and time runs again. Long-lived, so a change started in one scene finishes in the next.
#include <string>

#include "core/Singleton.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace game {

class SceneTransition : public Singleton<SceneTransition> {
    ENG_COMPONENT(SceneTransition)
public:
    // Scale of the see-through window that shows the whole screen; 0 covers it all.
    static constexpr float kOpenScale = 5.0f;
    // Seconds the cover takes to close or open, and the pause after a load before it opens.
    static constexpr float kMaskSeconds = 0.5f;

    eng::Handle<eng::GameObject> splash; // the full-screen cover shown during a change
    eng::Handle<eng::GameObject> unmask; // the see-through window cut into the cover

    // Becomes the transition and makes its cover when the scene gave it none.
    void Awake() override;

    // Abandons any running change and starts a new one to the named scene after `delay` s of real time.
    void LoadScene(const std::string& _name, float delay);
    void LoadMainMenu();
    // "Level {0}" with the level inside the current map.
    void LoadLevel(int _level);
    // The same change to the active scene.
    void ReloadScene(float delay);

    // Shows the cover and closes its window (independent of the time scale: game time is stopped).
    void CloseScene();
    // Opens the window on game time and hides the cover once it is fully open.
    void OpenScene();

private:
    eng::Routine LoadSceneRoutine(std::string _name, float delay);

    eng::Tween maskTween_;
};

} // namespace game
