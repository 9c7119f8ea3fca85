/*
 * Runs one hand's turns and its death. SetAttack, started by the body, alternates a slam with a
 * sweep. The slam is spread over several steps tied together by the move state:
 * PlaySpecialAttackAnim tracks and drops, OnTriggerEnter2D notices the ground, and AttachHand
 * flies back and sets Resting, without which no further slam can start. The sweep's hit comes
 * through Attack, which reads the pose SetAttack stored.
 */
#include "enemies/bosses/cyborg/CyborgHand.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "enemies/bosses/cyborg/CyborgHandState.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(CyborgHand, [](eng::Fields<CyborgHand>& f) {
    BossBase::ReflectBoss(f);
    f("attack1Dmg", &CyborgHand::attack1Dmg);
    f("attack2Dmg", &CyborgHand::attack2Dmg);
});

void CyborgHand::Start() {
    handState = GetComponent<CyborgHandState>();
    isVulnerable = true;
    const eng::Vector3 p = transform().position();
    // AttachHand returns to this point, so it must be taken before the first slam moves the hand.
    originPos = {p.x, p.y};
    BeginFight();
}

void CyborgHand::OnBecameVisible() {
    // A living hand is a target and takes the boss bar; a dead one has lost its aim point.
    if (Center()) BossBase::OnBecameVisible();
    else SetActivated(true);
}

// ---------------------------------------------------------------- turns

eng::Routine CyborgHand::SetAttack() {
    CyborgHandState* st = handState.Get();
    if (!st) co_return;
    // Counts 0, 1, 2 give slam, sweep, slam. The count rises before the move runs, so a slam that
    // is refused still uses up its turn.
    const bool slam = atkCount % 2 == 0;
    st->currentAtkAnim = slam ? st->attack1 : st->attack2;
    ++atkCount;
    handAttacking = true;
    st->PlayAttackAnim();
    // This wait ends at the drop, so handAttacking clears while the hand may still be falling or
    // flying back; only move tells when it is home.
    if (slam) co_await PlaySpecialAttackAnim();
    else co_await eng::WaitForSeconds(st->Duration(st->attack2));
    StopAttack();
}

void CyborgHand::StopAttack() {
    handAttacking = false;
    if (EnemyState* m = model.Get()) m->StopAttackAnim();
}

void CyborgHand::Attack() {
    const CyborgHandState* st = handState.Get();
    if (!st) return;
    if (st->currentAtkAnim == st->attack1) SpecialAttack();
    else if (st->currentAtkAnim == st->attack2) NormalAttack();
}

void CyborgHand::SpecialAttack() { StartCoroutine(PlaySpecialAttackAnim()); }

// ---------------------------------------------------------------- track, drop, slam, return

eng::Routine CyborgHand::PlaySpecialAttackAnim() {
    // One slam at a time: the slam animation's own event finds the turn's slam already under way.
    if (move != HandMove::Resting) co_return;
    move = HandMove::Tracking;
    // Adds up frame time for about five seconds. Only x follows the hero, while y is kept and z is
    // set to 0; with no hero the hand waits in place, but the time still runs.
    for (float counter = 0; counter <= kTrackSeconds; counter += eng::Time::deltaTime()) {
        co_await eng::WaitForEndOfFrame();
        if (eng::GameObject* hero = Hero())
            transform().SetPosition({hero->transform().position().x, transform().position().y, 0});
    }
    // Set before the push, since a ground contact in any other state is ignored.
    move = HandMove::Falling;
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->AddForce({0, kDropForce}, eng::ForceMode2D::Force);
}

void CyborgHand::OnTriggerEnter2D(eng::Collider& other) {
    if (move != HandMove::Falling || other.gameObject().layer() != eng::LayerMask::NameToLayer("Ground")) return;
    // The hit is taken while the hand is still where it landed. Once AttachHand has set Returning,
    // further ground contacts do nothing.
    Slam();
    StartCoroutine(AttachHand());
}

void CyborgHand::Slam() {
    AudioManager::Instance().PlaySound2D(kMeleeSound, 1);
    const eng::Vector3 p = transform().position();
    const eng::Vector3 back = Forward();
    const eng::RaycastHit2D hit =
        eng::Physics2D::BoxCast({p.x, p.y}, attackCastSize, 0, {back.x, back.y}, attackCastDistance, attackMask);
    // The cast gives a single result, so the hero is hurt only if his collider is the one
    // reported.
    if (hit && hit.collider->CompareTag("Player"))
        if (auto* stats = hit.collider->GetComponentInParent<PlayerStats>())
            stats->GetHit(p, attack1Dmg, kMeleeKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
}

eng::Routine CyborgHand::AttachHand() {
    move = HandMove::Returning;
    // Ends the speed of the fall, which would otherwise go on moving the hand against the steps
    // below.
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({0, 0});
    for (;;) {
        const eng::Vector3 p = transform().position();
        const eng::Vector2 to = originPos - eng::Vector2{p.x, p.y};
        const float gap = to.Magnitude();
        // Leaving here also keeps the division by gap below away from zero.
        if (gap < kArrived) break;
        // A frame of 0.02 seconds allows a step of 0.1; with only 0.04 left, the step is 0.04 and
        // the hand lands on the spot instead of passing it.
        const float step = std::min(kReturnSpeed * eng::Time::deltaTime(), gap);
        const eng::Vector2 next = eng::Vector2{p.x, p.y} + to * (step / gap);
        transform().SetPosition({next.x, next.y, 0});
        co_await eng::WaitForEndOfFrame();
    }
    co_await eng::NextFrame();
    move = HandMove::Resting;
}

void CyborgHand::NormalAttack() {
    AudioManager::Instance().PlaySound2D(kMeleeSound, 1);
    HitHero(SweepBox(attackCastSize, true), attack2Dmg);
}

// ---------------------------------------------------------------- death

void CyborgHand::SetDead() {
    StopAttack();
    eng::Transform* center = Center();
    // The hero's gun has to let go of the aim point before it is destroyed below. With that point
    // gone, OnBecameVisible no longer treats the hand as a target.
    if (GameManager* level = GameManager::Instance.Get())
        if (eng::GameObject* hero = level->player.Get())
            if (auto* gun = hero->GetComponentInChildren<Character>(true)) gun->RemoveTarget(center);
    if (center) eng::Engine::Get().Destroy(&center->gameObject());
    // A kill, but not the boss's: the room that holds the cyborg waits for the body.
    EventDispatcher::Instance().PostEvent(EventID::KilledEnemy, EventPayload(&transform()));
    stage = BossStage::Dead;
    SetBodyState(EnemyState::EnemyStates::Dead);
}

} // namespace game
