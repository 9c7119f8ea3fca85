/*
 * Start turns the offset to the target into a direction and a launch speed; each player collision
 * clears the body's velocity and applies that speed as an impulse. Without a target the force
 * stays zero.
 */
#include "gameplay/world/Spring.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenAnimation.h"

namespace game {

ENG_REGISTER_COMPONENT(Spring, [](eng::Fields<Spring>& f) {
    f("target", &Spring::target);
    f("tweenAnimation", &Spring::tweenAnimation);
});

// From v squared = 2gd: distance 5 and gravity 10 give sqrt(100) = 10.
float Spring::LaunchSpeed(float distance, float gravity) { return std::sqrt(2 * std::abs(distance) * std::abs(gravity)); }

void Spring::Start() {
    const eng::GameObject* aim = target.Get();
    if (!aim) {
        eng::Log::Warning("Spring {}: has no target", name());
        return;
    }
    const eng::Vector3 to = aim->transform().position() - transform().position();
    direction = {to.x, to.y};
    force = LaunchSpeed(direction.Magnitude(), eng::Physics2D::gravity().Magnitude());
}

void Spring::OnCollisionEnter2D(eng::Collision& collision) {
    eng::Rigidbody2D* body = collision.rigidbody;
    if (!body || !body->gameObject().CompareTag("Player")) return;
    if (eng::TweenAnimation* bounce = tweenAnimation.Get()) bounce->Restart();
    body->SetVelocity(eng::Vector2::Zero());
    const float scale = std::sqrt(std::max(0.0f, body->gravityScale()));
    // The needed speed grows with the root of the gravity scale, so a scale of 4 doubles it for
    // the same height; multiplying by mass cancels the impulse's division by it.
    body->AddForce(direction.Normalized() * force * scale * body->mass(), eng::ForceMode2D::Impulse);
}

} // namespace game
