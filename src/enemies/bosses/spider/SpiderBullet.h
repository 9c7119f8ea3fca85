#pragma once
// Every shot of the spider boss, loaded by the spider before each activation: a straight shot at the
// hero's middle, a fan bullet along its given direction, or a rocket lobbed along an arc toward its
// landing point that bursts near the top of the arc into six pellets from the spider's pool. A rocket that
// reaches its landing point without bursting bursts there. Contact follows the enemy-bullet rule, and
// leaving the view recalls any of them.
#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/BossBullet.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

enum class SpiderBulletType { Normal = 0, FirstSkill = 1, SecondSkill = 2 };

class SpiderBullet : public BossBullet {
    ENG_COMPONENT(SpiderBullet)
public:
    static constexpr float kNormalScale = 1.5f;
    static constexpr int kPellets = 6;
    static constexpr float kPelletSpeed = 5;
    // The rocket bursts once its height is within this of the arc's peak above the straight line.
    static constexpr float kBurstBelowPeak = 0.1f;

    // ---- written by the spider before each activation
    SpiderBulletType bulletType = SpiderBulletType::Normal;
    float bulletDuration = 0; // speed of a straight or fan shot
    eng::Vector3 startPos;
    eng::Handle<eng::GameObject> target; // straight shots
    eng::Vector3 targetPos;
    eng::Vector3 direction; // fan shots: unit flight direction
    eng::Vector3 skill2Target; // rockets: the landing point
    eng::Handle<ObjectPooler> objectPooler; // rockets: where the pellets come from

    // ---- editor
    float speed = 10;    // rocket flights per second
    float arcHeight = 1; // rocket arc above the straight line at mid-span

    eng::Vector3 nextPos;

    void OnEnable() override;
    void FixedUpdate() override;

    // One physics step of the rocket: true when it burst (or landed) and went back to its pool.
    bool RocketStep(float dt);
    // The burst: six pellets in a ring, then the rocket goes back to its pool.
    void ExplodeIntoSmaller();

private:
    eng::Rigidbody2D* Body() const;
};

} // namespace game
