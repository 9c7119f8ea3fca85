#pragma once
// A figure's flash when it is hit: its skeletons (its own and its children's) and the sprite on its own
// object take the flash colour at once and fade back to their own colours over the flash time (game time).
// A hit during a flash starts it again from its own colours, never from the flashed ones.
//
//   {"type": "HitFlash", "color": "#FF6A6A", "duration": 0.15}
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class HitFlash : public eng::Component {
    ENG_COMPONENT(HitFlash)
public:
    eng::Color color{1, 0.42f, 0.42f, 1}; // multiplies the figure's colours at the start of the flash
    float duration = 0.15f;               // seconds back to the figure's own colours

    void Flash();
    bool flashing() const { return left_ > 0; }
    // Flashes the figure of that object, when it has a flash.
    static void On(eng::GameObject& figure);

    void Update() override;
    void OnDisable() override;

private:
    template <class T> struct Tinted {
        eng::Handle<T> part;
        eng::Color own;
    };
    void Apply(float share);
    void Restore();

    std::vector<Tinted<eng::SkeletonAnimation>> skeletons_;
    std::vector<Tinted<eng::SpriteRenderer>> sprites_;
    float left_ = 0;
};

} // namespace game
