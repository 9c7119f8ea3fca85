#pragma once
// Runs the hero body left and right: held directions from the HUD's move buttons (or, in an auto-run
// level, to the right by itself), acceleration and deceleration, facing, footsteps, the camera
// look-ahead of auto-run levels, the finish line, and the stun and scary debuffs' hold on it.
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class Character;
class PlayerStats;

class PlayerMovement : public eng::Component {
    ENG_COMPONENT(PlayerMovement)
public:
    // The obstacle test: a ray this long from this height above the body's position.
    static constexpr float kObstacleRayLength = 0.5f;
    static constexpr float kObstacleRayHeight = 1.0f;
    // The auto-run look-ahead: the follow camera's horizontal offset eases between 0 and this.
    static constexpr float kLookAheadMax = 15.0f;
    static constexpr float kLookAheadRise = 3.0f; // per second while stuck at an obstacle
    static constexpr float kLookAheadFall = 2.0f; // per second otherwise

    eng::Handle<PlayerStats> playerStats;
    eng::Handle<Character> playerAttack; // the gun, found among the children at start; may be empty
    float maxSpeed = 8;                  // editor: units per second
    float acceleration = 40;             // editor: units per second, per second
    float deceleration = 40;             // editor
    float currentSpeed = 0;
    int moveDirection = 0;
    int lastMoveDirection = 1;
    eng::Handle<eng::Rigidbody2D> rBody2D;
    std::vector<int> inputDirections; // held directions in press order, each once; the last one wins
    bool isBlockMovement = false;     // stun and scary
    bool isScaryRight = false;
    float moveSlowFactor = 1;
    eng::LayerMask lm_GroundCheck;
    float footstepInterval = 0.35f;
    float footstepIntervalTimer = 0;

    bool IsBlockMovement() const { return isBlockMovement; }

    // Called every frame while a move button is held (-1 left, +1 right).
    void RegisterDirection(int _direction);
    // Called when a move button is released.
    void UnregisterDirection(int _direction);
    // True when a wall of the "Ground" layer stands right in front of the hero.
    bool IsObstacleStuck() const;
    void OnDebuffStun(float _moveSlowFactor, bool _isBlockMovement);
    void OnDebuffScary(bool _on);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // The body carries more than one collider (a frictionless capsule, a gripping foot), so a trigger is
    // entered once per collider: only the first entry counts as touching it.
    void OnTriggerEnter2D(eng::Collider& other) override;
    void OnTriggerExit2D(eng::Collider& other) override;
    void OnDestroy() override;

private:
    eng::Routine ScaryTimer(float period);
    void ScaryTick();
    void Face(bool right);
    void OnButtonUpAttackEvent();

    // How many of the body's colliders are inside each trigger touched now.
    struct Touch {
        eng::Handle<eng::Collider> trigger;
        int colliders = 0;
    };
    // Counts one more of the body's colliders in `trigger`; true when it is the first.
    bool EnterTrigger(eng::Collider& trigger);

    std::vector<Touch> touching_;
    EventCallback onButtonUpAttack_;
    bool registered_ = false;
    eng::RoutineHandle scaryTimer_;
};

} // namespace game
