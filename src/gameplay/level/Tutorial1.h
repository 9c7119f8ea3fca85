#pragma once
// The first level's tutorial: every HUD control starts hidden but the move buttons, and the pointer shows
// the right arrow. Walking past the move marker switches auto-fire on, past the jump marker reveals the
// jump button and points at it, past the attack marker shows the shooting hint for a few seconds. Each
// pointer goes away at the first press of its button. Once the first level has been cleared the
// tutorial hides itself and its markers.
#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class GameplayUI;

class Tutorial1 : public eng::Component {
    ENG_COMPONENT(Tutorial1)
public:
    // Seconds (unscaled) the shooting hint stays.
    static constexpr float kAttackHintSeconds = 3.0f;

    // ---- editor data: hints, and markers placed left to right along the level
    eng::Handle<eng::GameObject> moveTutorial, jumpTutorial, attackTutorial;
    eng::Handle<eng::GameObject> moveDestination, jumpDestination, attackDestination;

    // ---- state
    bool reachedMoveDestination = false;
    bool reachedJumpDestination = false;
    bool reachedAttackDestination = false;
    eng::Handle<GameplayUI> gameplayUI;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnButtonMove();
    void OnButtonJump();
    void RemoveListeners();

    EventCallback onMove_, onJump_;
    bool moveListening_ = false, jumpListening_ = false;
};

} // namespace game
