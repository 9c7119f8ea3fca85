#pragma once
// The hero's one grenade: it explodes at its first contact and hurts every enemy within its radius as a
// grenade hit (such kills count as grenade kills).
#include <array>

#include "engine/physics/LayerMask.h"
#include "gameplay/hero/projectiles/BulletAOE.h"

namespace game {

class Grenade : public Bullet {
    ENG_COMPONENT(Grenade)
public:
    eng::LayerMask enemiesLayers; // editor
    float explodeRadius = 3;      // editor
    std::array<eng::Collider*, BulletAOE::kMaxBlastColliders> enemies{};

    void Start() override;
    void OnTriggerEnter2D(eng::Collider& other) override;
    void Explode();
};

} // namespace game
