#pragma once
// The shadow boss materialises on the ground near the right edge of the view, then walks at the hero and
// fights with waves along the ground: its normal attack sends one shock wave; in its first phase a skill
// turn sends a burst of waves, one per damage event of the skill animation, alternating two kinds; in its
// second phase a skill turn throws meteors from its gate point at the hero while the three-part skill
// animation plays. It has two phases.
#include "enemies/bosses/BossBase.h"

namespace game {

class ShadowGateBoss;
class ShadowState;

class BossShadow : public BossBase {
    ENG_COMPONENT(BossShadow)
public:
    static constexpr const char* kWaveTag = "EnemyBullet";
    static constexpr const char* kWaveTag2 = "ShadowShockWave";
    static constexpr const char* kMeteorTag = "EnemyBullet2";
    // The entrance looks for the ground straight below this viewport point, and stands this far left of it.
    static constexpr float kEntranceViewX = 0.95f;
    static constexpr float kEntranceViewY = 0.9f;
    static constexpr float kEntranceRay = 999;
    static constexpr float kEntranceLeftOfHit = 1.5f;
    // The entrance ends this long before the intro animation does.
    static constexpr float kEntranceEarly = 0.1f;
    static constexpr float kGateCloseSeconds = 0.3f;

    float secondSkillAccelerateFactor = 0; // editor: meteor speed, units per second
    float loopTime = 0;                    // editor: seconds the meteor skill's loop plays
    eng::Handle<eng::GameObject> gateSpawnPoint; // editor: where the meteors start
    eng::LayerMask groundMask;                   // editor: what the entrance stands on
    eng::Handle<ShadowGateBoss> gate;            // editor, optional: closed when the boss dies
    int skill1Count = 0;                         // waves sent in the running burst

    ShadowState* State() const;

    void NormalAttack();
    // One wave of the burst: even ones of the "EnemyBullet" kind, odd ones of the "ShadowShockWave" kind.
    void ShootShockWave(int index);
    void FirstSkill();
    // A meteor from the gate point straight at the hero.
    void SecondSkill();

    void OnEnable() override { BeginEntrance(); }
    void Update() override;
    eng::Routine SetAttack() override;
    void Attack() override;
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;
    void SetDead() override;
    eng::Routine Intro() override;

private:
    // A wave from the pool under `tag`, sent the way the boss faces with `damage`.
    void LaunchWave(const char* tag, int damage);
};

} // namespace game
