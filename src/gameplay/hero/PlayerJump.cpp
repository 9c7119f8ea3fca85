/*
 * Casts a box downwards each physics step to find the ground, and spends jumps on button presses.
 * FixedUpdate hands the result to PlayerStats and OnButtonJump reads it back from there, so a
 * press acts on the latest physics step. The parent set here matters to PlayerStats too: it takes
 * a grounded hero without a parent to be on solid ground.
 */
#include "gameplay/hero/PlayerJump.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(PlayerJump, [](eng::Fields<PlayerJump>& f) {
    f("jumpForce", &PlayerJump::jumpForce);
    f("airJumpsCount", &PlayerJump::airJumpsCount);
    f("groundCastDistance", &PlayerJump::groundCastDistance);
    f("groundCastSize", &PlayerJump::groundCastSize);
    f("groundMask", &PlayerJump::groundMask);
});

void PlayerJump::Awake() {
    playerStats = GetComponent<PlayerStats>();
    rBody2D = GetComponent<eng::Rigidbody2D>();
}

void PlayerJump::FixedUpdate() {
    eng::Rigidbody2D* body = rBody2D.Get();
    PlayerStats* stats = playerStats.Get();
    if (!body || !stats) return;
    // With the default sizes the box's lower edge sweeps from 0.35 above the body's position to
    // 0.15 below it.
    const eng::Vector2 origin = transform().position().xy() + eng::Vector2{0, kGroundCastHeight};
    eng::RaycastHit2D hit =
        eng::Physics2D::BoxCast(origin, groundCastSize, 0, -eng::Vector2::Up(), groundCastDistance, groundMask);
    // Keeps the raw result; being grounded also needs a slow rise, because just after take-off the
    // box can still reach the floor and would allow a second ground jump.
    lastGroundHit_ = static_cast<bool>(hit);
    // Landing does not give the air jumps back.
    const bool grounded = hit && body->velocity().y <= kGroundedMaxRise;
    if (grounded) {
        // A moving platform carries the hero as its child.
        stats->SetGrounded(true);
        standingOn = hit.transform ? &hit.transform->gameObject() : nullptr;
        const bool riding = hit.transform && hit.transform->gameObject().CompareTag("MovingPlatform");
        transform().SetParent(riding ? hit.transform : nullptr, true);
    } else {
        stats->SetGrounded(false);
        standingOn.Reset();
        transform().SetParent(nullptr, true);
    }
}

void PlayerJump::OnButtonJump() {
    GameManager* level = GameManager::Instance.Get();
    if (isBlockMovement || (level && level->disableInput)) return;
    EventDispatcher::Instance().PostEvent(EventID::OnButtonJump);
    PlayerStats* stats = playerStats.Get();
    if (stats && stats->Grounded()) {
        Jump();
        // With airJumpsCount 1, a ground press sets the count to 1, a press in the air spends it,
        // and the next one returns without a jump or sound.
        availableAirJumpCount = airJumpsCount;
    } else if (availableAirJumpCount > 0) {
        --availableAirJumpCount;
        Jump();
    } else {
        return;
    }
    AudioManager::Instance().PlaySound2D("Jump");
}

void PlayerJump::Jump() {
    if (eng::Rigidbody2D* body = rBody2D.Get()) {
        // Clearing the vertical speed first gives the impulse the same effect whether the hero was
        // rising or falling.
        body->SetVelocityY(0);
        body->AddForce(eng::Vector2::Up() * static_cast<float>(jumpForce), eng::ForceMode2D::Impulse);
    }
    if (PlayerStats* stats = playerStats.Get()) stats->SetJump();
}

} // namespace game
