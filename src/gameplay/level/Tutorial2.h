#pragma once
// The second level's tutorial: the controls start hidden but move and jump, and auto-fire is off.
// Walking past the grenade marker reveals the grenade button and points at it; past the last marker the
// skill button follows a moment later. The first skill press hands auto-fire back (its switch shows at
// once, auto-fire comes on a moment later); each pointer goes away at the first press of its button.
// Once two levels have been cleared the tutorial hides itself and its markers.
//
// Leaving the level before the skill has handed auto-fire back restores the switch as the tutorial
// found it: it is process-wide, and the next levels would otherwise start with no way to fire.
#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class GameplayUI;

class Tutorial2 : public eng::Component {
    ENG_COMPONENT(Tutorial2)
public:
    // Seconds (unscaled): how long the grenade hint stays, from the last marker to the skill button, and
    // from the skill press to auto-fire.
    static constexpr float kGrenadeHintSeconds = 3.0f;
    static constexpr float kSkillButtonDelay = 2.0f;
    static constexpr float kAutoFireDelay = 2.0f;

    // ---- editor data
    eng::Handle<eng::GameObject> grenadeTutorial, skillTutorial;
    eng::Handle<eng::GameObject> grenadeDestination, lastDestination;

    // ---- state
    bool reachedGrenadeDestination = false;
    bool reachedLastDestination = false;
    eng::Handle<GameplayUI> gameplayUI;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnButtonSkill();
    void OnButtonGrenade();
    void HandAutoFireBack();

    EventCallback onSkill_, onGrenade_;
    bool skillListening_ = false, grenadeListening_ = false;
    // Auto-fire as the tutorial found it, and whether it is still switched off by the tutorial.
    bool autoFireBefore_ = true;
    bool holdingAutoFire_ = false;
};

} // namespace game
