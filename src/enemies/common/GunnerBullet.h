#pragma once
// The lobbed shell: it flies an arc from where it was fired to the point it was aimed at, taking
// 1/speed seconds whatever the distance, and keeps lying at the end until something touches it.
// It is not recalled when it leaves the screen.
#include "enemies/common/EnemyBullet.h"

namespace game {

class GunnerBullet : public EnemyBullet {
    ENG_COMPONENT(GunnerBullet)
public:
    eng::Vector3 target; // written by the shooter: the point to hit
    eng::Vector3 targetPos;
    eng::Vector3 nextPos;
    float speed = 10;      // flights per second
    float arcHeight = 1;   // units above the straight line at mid-flight
    eng::Vector3 startPos; // written by the shooter

    void Update() override;
    void OnBecameInvisible() override {}
    void OnEnable() override;

    // A rotation about z turning the right axis along `forward`.
    static eng::Quaternion LookAt2D(eng::Vector2 forward);
    // One step of the arc flight of `dt` seconds from `current`.
    eng::Vector3 ArcStep(eng::Vector3 current, float dt) const;
};

} // namespace game
