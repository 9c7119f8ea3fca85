#pragma once
// A breakable box in the level. The hero's weapon aims at it and shoots it like an enemy; after a few
// hits, whatever each hit carried, it bursts and scatters the pickups it holds.
#include <vector>

#include "enemies/common/ITakeDamage.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class SupplyCrate : public eng::Component, public ITakeDamage {
    ENG_COMPONENT(SupplyCrate)
public:
    // The scattered items: their body, and the layer they keep for their first second (as fresh coins do).
    static constexpr float kItemMass = 3;
    static constexpr float kItemGravityScale = 3;
    static constexpr int kFreshItemLayer = 12;
    static constexpr float kFreshItemSeconds = 1;
    static constexpr float kEffectSeconds = 2;

    std::vector<eng::PrefabRef> itemInCrate; // editor: the pickups it holds
    int openForce = 0;                       // editor: the impulse given to each item
    int hitToOpen = 3;                       // hits still needed
    eng::Handle<eng::ParticleSystem> openFX; // editor, optional
    bool opened = false;

    // One hit, whatever its damage, knock-back or weapon.
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    void Open();
    // Runs on the level controller, so it outlives the crate.
    static eng::Routine DropItems(std::vector<eng::PrefabRef> items, eng::Vector3 at, int force);
};

} // namespace game
