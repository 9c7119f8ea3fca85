#pragma once
// The gunner: melee hits; in the first phase a straight shot forward; in the second a row of five shots
// falling through the view from its bottom-left corner, two units apart.
#include "enemies/bosses/WalkInBoss.h"

namespace game {

class BossGunner : public WalkInBoss {
    ENG_COMPONENT(BossGunner)
public:
    static constexpr const char* kShotTag = "BossSkill1";
    static constexpr const char* kFallingShotTag = "BossSkill2";
    static constexpr float kShotSpeed = 10;
    static constexpr int kRowShots = 5;
    static constexpr float kRowSpacing = 2;

    bool HasSkill(BossPhase phase) const override { return phase != BossPhase::Phase3; }
    void FirstSkill() override;
    void SecondSkill() override;
};

} // namespace game
