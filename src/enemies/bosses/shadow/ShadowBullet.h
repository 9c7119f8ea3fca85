#pragma once
// The shadow's meteor: launched straight at the hero at a constant speed, it bursts on the first thing it
// touches (hurting the hero when that is the hero) and goes back to its pool, as it does when it leaves
// the view. The boss and its gate launch their meteors the same way.
#include <optional>

#include "enemies/bosses/BossBullet.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class ShadowBullet : public BossBullet {
    ENG_COMPONENT(ShadowBullet)
public:
    static constexpr int kKnockback = 10;
    // A hero closer than this to the launch point gives no direction: the meteor is not thrown.
    static constexpr float kMinAim = 1e-5f;

    float speed = 0; // written by the gate
    eng::Handle<eng::TrailRenderer> trailRenderer, trailRenderer2; // editor
    int index = 0; // written by the gate: which of its spawn points
    eng::Vector3 restScale{1, 1, 1}; // its size as made; a launch starts from it

    void Awake() override { restScale = transform().localScale(); }

    // Where a meteor aims: the centre of the collider on the hero's root object; nothing without a hero
    // or a collider there.
    static std::optional<eng::Vector3> AimPoint();
    // Places an inactive meteor at `from`, loads it with `damage` and sends it toward `aim` at `velocity`
    // units per second. False (the meteor left inactive) when the aim gives no direction.
    static bool Launch(eng::GameObject& meteor, eng::Vector3 from, eng::Vector3 aim, int damage, float velocity);

    void OnTriggerEnter2D(eng::Collider& other) override { BurstOn(other, "ShadowMeteorHit", kKnockback); }
    void OnBecameInvisible() override { gameObject().SetActive(false); }
};

} // namespace game
