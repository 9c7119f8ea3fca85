#pragma once
// The cyborg's plasma bomb: dropped from the body, it bounces and spins, and when its timer runs out it
// bursts into a ring of fragments from the body's pool. On the hero, or at its third bounce, it ends at
// once without fragments (hurting the hero in the first case). Leaving the view recalls it.
#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/BossBullet.h"

namespace game {

class PlasmaBullet : public BossBullet {
    ENG_COMPONENT(PlasmaBullet)
public:
    static constexpr const char* kFragmentTag = "CyborgPlasmaProjectile";
    static constexpr int kEndAtBounce = 3;
    static constexpr float kSpinImpulse = 2;
    static constexpr float kFragmentSpeed = 5;

    float timeToExplode = 0; // editor: seconds
    int projectileCount = 1; // editor: fragments of the burst
    int projectileDmg = 0;   // editor: damage of each fragment
    eng::Handle<ObjectPooler> projectilePooler; // written by the body
    float startTime = 0;
    bool isExploded = false;
    int bouncedCount = 0;

    // The burst: the ring of fragments, fragment 0 flying right and the rest counter-clockwise.
    void Explode();

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider& other) override { (void)other; }
    void OnCollisionEnter2D(eng::Collision& collision) override;
};

} // namespace game
