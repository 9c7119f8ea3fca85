#pragma once
// The blue medic: melee hits; in the first phase an electric burst that also leaves an electric field on
// the ground; in the second a bouncing needle thrown forward and up. It shakes the camera as it walks in.
#include "enemies/bosses/WalkInBoss.h"

namespace game {

class BossBlueMedic : public WalkInBoss {
    ENG_COMPONENT(BossBlueMedic)
public:
    static constexpr const char* kFieldTag = "BlueMedicElectricField";
    static constexpr const char* kNeedleTag = "BlueMedicNeedle";
    // The needle leaves at this speed along forward and up each.
    static constexpr float kNeedleSpeed = 5;

    eng::Handle<eng::GameObject> electricFieldSpawnPoint; // editor

    bool HasSkill(BossPhase phase) const override { return phase != BossPhase::Phase3; }
    bool ShakesOnEntrance() const override { return true; }
    // The burst: the box swept, the field placed (hit or miss), then the burst's hit.
    void FirstSkill() override;
    // The needle.
    void SecondSkill() override;
    void ThirdSkill() {}
    void SpawnElectricField(eng::Vector2 position);
};

} // namespace game
