#pragma once
// One rocket of the cyborg's rain: it falls straight, bursts on the first thing it touches (hurting the
// hero when that is the hero) and goes back to its pool, as it does when it falls out of the view.
#include "enemies/bosses/BossBullet.h"

namespace game {

class CyborgRocket : public BossBullet {
    ENG_COMPONENT(CyborgRocket)
public:
    void Update() override {}
    // No sound and no shake.
    void OnTriggerEnter2D(eng::Collider& other) override { BurstOn(other, nullptr, kKnockback); }
};

} // namespace game
