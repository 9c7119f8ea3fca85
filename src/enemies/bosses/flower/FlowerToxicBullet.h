#pragma once
// The flower's homing bullet: for `followingTime` it flies at the hero's middle, turning to face it;
// then it flies straight on along its last heading, faster by `accelerateFactor`. Any contact bursts it
// (a hit on the hero) and leaving the view recalls it, as every enemy projectile. Without a target it
// flies straight from the start.
#include "enemies/bosses/BossBullet.h"

namespace game {

class FlowerToxicBullet : public BossBullet {
    ENG_COMPONENT(FlowerToxicBullet)
public:
    float followingTime = 0;    // editor, seconds
    float moveSpeed = 0;        // editor, units per second
    float accelerateFactor = 1; // editor
    eng::Handle<eng::GameObject> target; // written by the flower
    float startTime = 0;

    void OnEnable() override;
    void Update() override;

    // Where it homes: the middle of the target's collider, else the target itself.
    static eng::Vector3 AimPoint(const eng::GameObject& target);
};

} // namespace game
