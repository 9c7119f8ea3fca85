#pragma once
// A platform that shakes and crumbles a moment after the hero lands on it, stays away for a while and
// grows back. Its own object is the platform: it is switched off while broken.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class ParticleSystem;
struct Collision;
} // namespace eng

namespace game {

class BrokenPlatform : public eng::Component {
    ENG_COMPONENT(BrokenPlatform)
public:
    static constexpr float kDustRate = 20;    // particles per second while shaking and while growing back
    static constexpr float kGrowSeconds = 1;  // from nothing to full size
    static constexpr float kSoundVolume = 0.5f;
    // While the hero stands where the platform would come back, it tries again this often.
    static constexpr float kRespawnRetrySeconds = 0.1f;

    float breakDelay = 1;    // editor: seconds of shaking before the break
    float respawnDelay = 3;  // editor: seconds away
    eng::Handle<eng::ParticleSystem> breakEffect, breakDropEffect, respawnEffect; // editor
    eng::Handle<eng::GameObject> sprites; // editor: its children are the platform's pictures
    bool shaking = false;                 // a break cycle is under way

    void Start() override;
    void OnCollisionStay2D(eng::Collision& collision) override;

private:
    void Break();
    void Respawn();
    // True while a hero body overlaps the space the platform takes when whole.
    bool HeroInTheWay() const;
};

} // namespace game
