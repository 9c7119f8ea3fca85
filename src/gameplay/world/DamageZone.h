#pragma once
// The part of a hazard that hurts: the hero entering its box takes a hit whose damage grows with the
// global level, may be sent back to the zone's own respawn point, and gets its air jumps back if the
// zone says so. The hit names the trap as the cause of a death.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "gameplay/hero/PlayerStats.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

class DamageZone : public eng::Component {
    ENG_COMPONENT(DamageZone)
public:
    // The damage grows by a tenth every this many global levels.
    static constexpr int kLevelsPerGrowth = 3;

    int dmg = 0;                                 // the damage now in force
    int baseDmg = 10;                            // editor
    int knockbackForce = 0;                      // editor
    int knockupForce = 0;                        // editor
    bool resetJumpCount = false;                 // editor
    eng::Handle<eng::BoxCollider2D> boxDamageZone; // editor: the box that hurts
    eng::Handle<eng::BoxCollider2D> boxCheckTrap;  // editor, optional: follows the hurting box's width
    eng::Handle<eng::GameObject> respawnPoint;     // editor, optional
    eng::Vector3 respawnPos;
    PlayerStats::DEAD_CAUSE trapType = PlayerStats::DEAD_CAUSE::Unidentified; // editor

    // `base` grown by `steps` tenths, each rounded to the nearest whole number (halves to the even one).
    static int GrownDamage(int base, int steps);

    void Start() override;
    void OnTriggerEnter2D(eng::Collider& other) override;

private:
    // The hero body has more than one collider; entering with several in one physics step is one hit.
    eng::Handle<PlayerStats> lastHit_;
    int lastHitFrame_ = -1;
    double lastHitTime_ = -1;
};

} // namespace game
