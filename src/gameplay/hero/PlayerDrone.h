#pragma once
// The hero's companion drone. Each time it is switched on it idles for a short warm-up, then for a set
// time hovers at its post, picks the nearest enemy within reach, faces it and shoots at it; when its time
// is over it dives into its target for triple damage, or flies back to the hero when it has none, and
// switches itself off. Nothing in the game switches one on: a level or hero model that places an active
// drone brings it into play.
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace eng {
class ParticleSystem;
} // namespace eng

namespace game {

class ObjectPooler;

class PlayerDrone : public eng::Component {
    ENG_COMPONENT(PlayerDrone)
public:
    // Enemies within this radius (x-y plane) of the drone when it is switched on are its first targets.
    static constexpr float kListRadius = 20.0f;
    // A target is chosen only within this distance (x-y plane).
    static constexpr float kTargetReach = 15.0f;
    // The target choice starts from this distance.
    static constexpr float kNoTarget = 100.0f;
    // Units per second: hovering back to its post, and the final dive.
    static constexpr float kHoverSpeed = 7.0f;
    static constexpr float kDiveSpeed = 15.0f;
    // The dive ends this close to its target or to the hero.
    static constexpr float kArriveDistance = 0.2f;
    // Share of the way back to no rotation turned each step while hovering.
    static constexpr float kLevelOffShare = 0.1f;
    // The dive's damage, in shots.
    static constexpr int kDiveDamageFactor = 3;

    float warmupTime = 1;      // s, idle after each switch-on
    float lastActiveTime = 0;  // game time of the last switch-on
    float duration = 5;        // s, fighting after the warm-up
    float shootRate = 0.3f;    // editor: s between shots
    int dmg = 0;               // damage of a shot
    float lastShootTime = 0;   // game time of the last shot
    float bulletSpeed = 20;    // editor
    eng::Handle<eng::GameObject> bulletSpawnPoint; // editor: the muzzle
    eng::Handle<eng::ParticleSystem> explodeFX;    // editor: the final dive's explosion
    eng::Handle<eng::GameObject> droneDesiredPos;  // editor: where it hovers without a target
    eng::Handle<ObjectPooler> objectPooler;        // the pool on its own object
    eng::Handle<eng::GameObject> target;
    eng::Vector3 dir;
    std::vector<eng::Handle<eng::GameObject>> targets;
    eng::Tween tweener; // stopped when the drone finishes

    void SetDmg(int _dmg) { dmg = _dmg; }
    void SetDuration(float _duration) { duration = _duration; }
    // As the gun's: listed once, removed when listed.
    void OnTargetAppeared(eng::Transform* _target);
    void OnTargetDisappeared(eng::Transform* _target);

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The nearest listed target within reach; destroyed entries are dropped first.
    void ChooseTarget();
    void Hover(float step);
    void Fire();
    // The final dive: into the current target, or back to the hero without one.
    void SelfDestruct(float step);
    void Finish();

    void OnTargetAppearedEvent(const EventPayload& payload);
    void OnTargetDisappearedEvent(const EventPayload& payload);

    EventCallback onTargetAppeared_, onTargetDisappeared_;
    bool registered_ = false;
};

} // namespace game
