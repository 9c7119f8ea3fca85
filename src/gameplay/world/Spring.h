#pragma once
// A spring that throws the hero toward a target point: the launch speed is just enough to rise the
// distance to the target against gravity, whatever speed the hero arrives with.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class TweenAnimation;
}

namespace game {

class Spring : public eng::Component {
    ENG_COMPONENT(Spring)
public:
    eng::Handle<eng::GameObject> target;               // editor: where the launch aims
    eng::Handle<eng::TweenAnimation> tweenAnimation;   // editor: the spring's bounce
    float force = 0;                                   // launch speed, worked out at start
    eng::Vector2 direction;                            // from the spring to the target

    // The speed that rises `distance` against gravity of size `gravity`.
    static float LaunchSpeed(float distance, float gravity);

    void Start() override;
    void OnCollisionEnter2D(eng::Collision& collision) override;
};

} // namespace game
