#pragma once
// A fire patch of the fire bomb: for its few seconds it burns every enemy and destroyable object standing
// in it, once every tenth of a second.
#include <vector>

#include "gameplay/hero/projectiles/Bullet.h"

namespace game {

class MollyFire : public Bullet {
    ENG_COMPONENT(MollyFire)
public:
    // Seconds between two burns.
    static constexpr float kTickInterval = 0.1f;

    float duration = 5; // seconds a patch burns
    float startTime = 0;
    float lastDealDmg = 0;
    // What stands in the fire, once per contact; held by object so that one destroyed meanwhile is passed over.
    std::vector<eng::Handle<eng::GameObject>> enemies;

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider& other) override;
    void OnTriggerExit2D(eng::Collider& other) override;
};

} // namespace game
