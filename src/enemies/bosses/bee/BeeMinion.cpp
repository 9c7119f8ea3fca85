/*
 * Runs a flying minion that is deactivated at death instead of destroyed, so the same object can
 * be summoned again. Each frame it heads for a point above the hero and, within attack range of
 * that point, hands over to the attack step; the sting itself is a circle check around its own
 * position. Death pays gold, posts its events and starts a timed deactivation, and the next enable
 * restores hit points, layer and state.
 */
#include "enemies/bosses/bee/BeeMinion.h"

#include <array>

#include "core/profile/Config.h"
#include "enemies/regular/RegularEnemy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(BeeMinion, [](eng::Fields<BeeMinion>& f) {
    EnemyBase::ReflectEnemy(f);
    f("attackMask", &BeeMinion::attackMask);
    f("stingRadius", &BeeMinion::stingRadius);
});

namespace {
constexpr int kStingKnockback = 2;
} // namespace

void BeeMinion::Start() {
    EnemyBase::Start();
    aliveLayer_ = gameObject().layer();
    // Set only once the layer is stored, so OnEnable never puts back a layer that was not yet
    // read.
    started_ = true;
    FindTarget();
}

void BeeMinion::OnEnable() {
    // Summoned again: a fresh minion, whatever became of the last one.
    if (started_) {
        currentHP = maxHP;
        dead = false;
        attacking = false;
        delayTimer = 0;
        gameObject().SetLayer(aliveLayer_);
        SetBodyState(EnemyState::EnemyStates::Idle);
        if (EnemyState* m = model.Get()) m->StopAttackAnim();
        FindTarget();
    }
    EnemyBase::OnEnable();
}

void BeeMinion::FindTarget() {
    eng::GameObject* hero = Hero();
    target = hero;
    // Without a hero the previous chase point is kept.
    if (hero) lastUpdatedTargetPos = hero->transform().position() + eng::Vector3{0, kChaseHeight, 0};
}

void BeeMinion::MoveToTarget() { regular::FlierMoveToTarget(*this); }

void BeeMinion::Update() {
    if (Dead()) return;
    EnemyBase::Update();
    if (Stunned() || Attacking()) return;
    eng::Transform* t = Target();
    // The activity cap is measured to the hero, the attack range below to the chase point above
    // the hero.
    if (!t || eng::Vector3::Distance(transform().position(), t->position()) > regular::kActivityCap) return;
    if (eng::Vector3::Distance(transform().position(), lastUpdatedTargetPos) < attackRange) {
        AttackInRange(true);
    } else {
        ResetAttackDelay();
        MoveToTarget();
    }
}

void BeeMinion::Attack() {
    const eng::Vector3 p = transform().position();
    // Room for one collider, so a sting hits one target at most.
    std::array<eng::Collider*, 1> found{};
    if (eng::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, stingRadius, found, attackMask) == 0) return;
    if (auto* stats = found[0]->GetComponentInParent<PlayerStats>())
        stats->GetHit(p, dmg, kStingKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
}

void BeeMinion::SetDead() {
    // A kill like any other enemy's, but the minion stays whole for its next summon.
    Config::GOLD += kGoldPerKill;
    StopAttack();
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.PostEvent(EventID::DropCoin, EventPayload(transform().position()));
    bus.PostEvent(EventID::KilledEnemy, EventPayload(&transform()));
    SetBodyState(EnemyState::EnemyStates::Dead);
    // Hit points and flags stay as death left them until OnEnable resets them.
    StartCoroutine(BackToPool());
}

eng::Routine BeeMinion::BackToPool() {
    co_await eng::WaitForSeconds(kCorpseSeconds);
    gameObject().SetActive(false);
}

} // namespace game
