#pragma once
// The hero body's jump: a ground test each physics step, the ground jump and the air jumps after it,
// and riding on moving platforms (the hero becomes the child of the platform it stands on).
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/physics/LayerMask.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class PlayerStats;

class PlayerJump : public eng::Component {
    ENG_COMPONENT(PlayerJump)
public:
    // The ground test's box starts this far above the body's position.
    static constexpr float kGroundCastHeight = 0.4f;
    // Rising faster than this is not standing on anything.
    static constexpr float kGroundedMaxRise = 0.1f;

    eng::Handle<PlayerStats> playerStats;
    int jumpForce = 12;    // editor: the jump impulse
    int airJumpsCount = 1; // editor: jumps allowed in the air after a ground jump
    int availableAirJumpCount = 0;
    eng::Handle<eng::Rigidbody2D> rBody2D;
    float groundCastDistance = 0.5f;         // editor
    eng::Vector2 groundCastSize{0.5f, 0.1f}; // editor
    eng::LayerMask groundMask;               // editor
    eng::Handle<eng::GameObject> standingOn; // what the hero stands on, or none
    bool isBlockMovement = false;            // stun and scary

    // Bound to the first press of either jump button.
    void OnButtonJump();
    // Gives the air jumps back.
    void ResetJumpCount() { availableAirJumpCount = airJumpsCount; }
    void OnDebuffMovement(bool _on) { isBlockMovement = _on; }
    // The transform the hero stands on, or null.
    eng::Transform* StandingOn() const { return standingOn ? &standingOn->transform() : nullptr; }
    // The result of the last ground test.
    bool lastGroundHit() const { return lastGroundHit_; }

    void Awake() override;
    void FixedUpdate() override;

private:
    void Jump();
    bool lastGroundHit_ = false;
};

} // namespace game
