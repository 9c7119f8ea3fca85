#pragma once
// Something in the level that breaks after a number of hits. Shots and blasts pass it by: it takes no
// damage from them, only from Hit.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class Destroyable : public eng::Component {
    ENG_COMPONENT(Destroyable)
public:
    static constexpr float kEffectSeconds = 2; // the detached effect is cleared up after this

    int hitToDestroy = 1;                       // editor
    eng::Handle<eng::ParticleSystem> destroyFX; // editor, optional

    void Hit(int hitCount);
};

} // namespace game
