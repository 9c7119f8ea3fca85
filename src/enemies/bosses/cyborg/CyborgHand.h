#pragma once
// One of the cyborg's two hands: a boss part with its own hit points, aim point and death, moved by the
// body's turns. A turn alternates a track-and-slam (the hand follows the hero's x for a while, drops,
// hurts the hero where it lands and flies back to its resting place) and a sweep where it stands. A dead
// hand stays where it died and never attacks again; its death is a kill but clears nothing.
#include "enemies/bosses/BossBase.h"

namespace game {

class CyborgHandState;

class CyborgHand : public BossBase {
    ENG_COMPONENT(CyborgHand)
public:
    // Where the hand is in its track-and-slam.
    enum class HandMove { Resting = 0, Tracking = 1, Falling = 2, Returning = 3 };

    static constexpr float kTrackSeconds = 5;
    static constexpr float kDropForce = -300;
    static constexpr float kReturnSpeed = 5;
    static constexpr float kArrived = 0.01f;

    int attack1Dmg = 0; // editor: the slam
    int attack2Dmg = 0; // editor: the sweep
    eng::Vector2 originPos; // its resting place, taken on its first run
    eng::Handle<CyborgHandState> handState;
    bool handAttacking = false; // the hand's own turn runs
    int atkCount = 0;           // turns taken
    HandMove move = HandMove::Resting;

    // The sweep in place.
    void NormalAttack();
    // Follows the hero's x, then drops; ends at the drop, not at the landing. A slam already under way is
    // not started again.
    eng::Routine PlaySpecialAttackAnim();
    // Flies back to the resting place.
    eng::Routine AttachHand();
    void SpecialAttack();
    void StopAttack();

    // The hand's turn, run by the body: the slam on even turns, the sweep on odd ones.
    eng::Routine SetAttack() override;
    void SetDead() override;
    void Attack() override;
    // Hurt like any enemy, grenade flag included.
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override {
        EnemyBase::TakeDmg(_dmg, _knockbackForce, _grenade);
    }
    eng::Routine Intro() override { co_return; }

    void Start() override;
    // The body runs the hand: it has no frame step of its own.
    void Update() override {}
    void OnBecameVisible() override;
    void OnTriggerEnter2D(eng::Collider& other) override;

private:
    // The slam's box where the hand landed.
    void Slam();
};

} // namespace game
