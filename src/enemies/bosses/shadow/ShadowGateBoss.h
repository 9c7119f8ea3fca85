#pragma once
// The shadow's gate: a portal that, while it is open, throws a volley of three meteors at the hero from
// its three spawn points every `attackSpeed` seconds, each meteor growing out of the portal, with the
// damage and speed the designer gives the gate (the same as the boss's own meteors).
#include "core/pool/ObjectPooler.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class ShadowGateBoss : public eng::Component {
    ENG_COMPONENT(ShadowGateBoss)
public:
    static constexpr const char* kMeteorTag = "EnemyBullet2";
    static constexpr float kGrowSeconds = 0.3f;

    eng::Handle<ObjectPooler> objectPooler;                                      // editor
    eng::Handle<eng::GameObject> bulletSpawnPoint, bulletSpawnPoint2, bulletSpawnPoint3; // editor
    float dmg = 0;         // editor: damage of each meteor
    float attackSpeed = 0; // editor: seconds between volleys
    float bulletSpeed = 0; // editor: meteor speed, units per second
    int magazine = 0;      // editor
    bool isEnable = false;
    float countdown = 0; // editor: seconds to the first volley; then to the next

    void Setup(float _dmg, float _attackSpeed, float _bulletSpeed, int _magazine);
    // Shrinks the gate away over `duration`, then switches it off.
    void OnDestroySeft(float duration);
    // One volley: a meteor from each spawn point the pool can serve.
    void Shoot();

    void Update() override;
};

} // namespace game
