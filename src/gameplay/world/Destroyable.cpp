/*
 * Counts hits down and, at zero or below, frees the effect from the object before destroying the
 * object.
 */
#include "gameplay/world/Destroyable.h"

#include "engine/render/ParticleSystem.h"

namespace game {

ENG_REGISTER_COMPONENT(Destroyable, [](eng::Fields<Destroyable>& f) {
    f("hitToDestroy", &Destroyable::hitToDestroy);
    f("destroyFX", &Destroyable::destroyFX);
});

void Destroyable::Hit(int hitCount) {
    hitToDestroy -= hitCount;
    if (hitToDestroy > 0) return;
    if (eng::ParticleSystem* fx = destroyFX.Get()) {
        // Detached first, since a child would be destroyed along with its parent.
        fx->transform().SetParent(nullptr, true);
        fx->Play();
        eng::Engine::Get().Destroy(&fx->gameObject(), kEffectSeconds);
    }
    eng::Engine::Get().Destroy(&gameObject());
}

} // namespace game
