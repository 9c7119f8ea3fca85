/*
 * Activation restarts the drone's clock and rebuilds its target list from the colliders around it;
 * events then add and remove entries. After the warm-up each physics step picks the nearest target
 * in reach: with one the drone turns and fires, without one it hovers to its post. Once the
 * duration is over too, SelfDestruct dives into the target, or flies to the hero when there is
 * none, and Finish switches the object off until it is activated again.
 */
#include "gameplay/hero/PlayerDrone.h"

#include <algorithm>

#include "core/pool/ObjectPooler.h"
#include "enemies/common/EnemyBase.h"
#include "enemies/common/ITakeDamage.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/projectiles/Bullet.h"
#include "gameplay/hero/weapons/ShotMath.h"
#include "gameplay/level/GameManager.h"

namespace game {

namespace {

float Now() { return static_cast<float>(eng::Time::time()); }

// `from` moved toward `to` by at most `maxStep` along the straight line.
eng::Vector3 MoveTowards(eng::Vector3 from, eng::Vector3 to, float maxStep) {
    const eng::Vector3 d = to - from;
    const float length = d.Magnitude();
    // Returning `to` itself prevents overshoot and a division by zero. From 0 to 10 with a step of
    // 4 the positions are 4, 8 and 10.
    if (length <= maxStep || length == 0) return to;
    return from + d * (maxStep / length);
}

} // namespace

void PlayerDrone::Start() {
    objectPooler = GetComponent<ObjectPooler>();
    // The explosion stays in the world: it plays as the drone switches itself off.
    if (eng::ParticleSystem* fx = explodeFX.Get(); fx && fx->transform().IsChildOf(&transform()))
        fx->transform().SetParent(nullptr, true);
    // The bound callbacks are kept in members because OnDestroy must hand the same ones back to
    // the bus.
    onTargetAppeared_ = EventCallback::Bind(this, &PlayerDrone::OnTargetAppearedEvent);
    onTargetDisappeared_ = EventCallback::Bind(this, &PlayerDrone::OnTargetDisappearedEvent);
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RegisterListener(EventID::TargetAppeared, onTargetAppeared_);
    bus.RegisterListener(EventID::TargetDisappeared, onTargetDisappeared_);
    registered_ = true;
}

void PlayerDrone::OnDestroy() {
    // A drone destroyed before its Start ran has registered nothing.
    if (!registered_) return;
    registered_ = false;
    // Null means there is no bus left to unregister from.
    if (EventDispatcher* bus = EventDispatcher::TryInstance()) {
        bus->RemoveListener(EventID::TargetAppeared, onTargetAppeared_);
        bus->RemoveListener(EventID::TargetDisappeared, onTargetDisappeared_);
    }
}

void PlayerDrone::OnEnable() {
    // The warm-up and the fighting time are both counted from here, so each activation gets them
    // in full.
    lastActiveTime = Now();
    transform().SetEulerAngles({0, 0, 0});
    // A fresh list: the aim point of every enemy collider around. A collider without one leaves an empty
    // entry, and an enemy with several colliders is listed once for each.
    targets.clear();
    const eng::Vector3 p = transform().position();
    for (eng::Collider* c : eng::Physics2D::OverlapCircleAll({p.x, p.y}, kListRadius)) {
        // Only a collider whose own object carries the EnemyBase counts; parents are not searched.
        if (!c->gameObject().GetComponent<EnemyBase>()) continue;
        eng::Transform* center = c->transform().Find("Center");
        targets.emplace_back(center ? &center->gameObject() : nullptr);
    }
}

void PlayerDrone::OnTargetAppeared(eng::Transform* _target) {
    if (!_target) return;
    eng::GameObject* go = &_target->gameObject();
    // An object already listed, by the scan or by an earlier event, is not added again.
    if (std::none_of(targets.begin(), targets.end(), [go](const auto& t) { return t.Get() == go; }))
        targets.emplace_back(go);
}

void PlayerDrone::OnTargetDisappeared(eng::Transform* _target) {
    if (!_target) return;
    eng::GameObject* go = &_target->gameObject();
    auto it = std::find_if(targets.begin(), targets.end(), [go](const auto& t) { return t.Get() == go; });
    if (it != targets.end()) targets.erase(it);
}

void PlayerDrone::OnTargetAppearedEvent(const EventPayload& payload) { OnTargetAppeared(payload.AsTransform()); }
void PlayerDrone::OnTargetDisappearedEvent(const EventPayload& payload) { OnTargetDisappeared(payload.AsTransform()); }

void PlayerDrone::FixedUpdate() {
    const float now = Now();
    const float elapsed = now - lastActiveTime;
    const float step = eng::Time::fixedDeltaTime();
    // Warming up: nothing at all.
    if (elapsed < warmupTime) return;
    ChooseTarget();
    // With a warm-up of 1 and a duration of 10 the drone idles until second 1, fights until second
    // 11 and then ends its run.
    const float fightsUntil = duration + warmupTime;
    if (eng::GameObject* t = target.Get()) {
        // Face the target and shoot while the time lasts; then dive into it.
        shot::PointRightAxis(transform(), t->transform().position() - transform().position());
        if (elapsed < fightsUntil) {
            // shootRate is the pause between shots in seconds, so a larger value fires more
            // slowly: 0.5 gives about two shots a second.
            if (shootRate < now - lastShootTime) {
                lastShootTime = now;
                Fire();
            }
        } else {
            SelfDestruct(step);
        }
        // Leaving here keeps a drone with a target from hovering: it holds its place while it
        // fights.
        return;
    }
    // No target: level off and hover back to the post; once the time is up, back to the hero.
    Hover(step);
    // There is no target on this path, so SelfDestruct takes its branch toward the hero.
    if (elapsed > fightsUntil) SelfDestruct(step);
}

void PlayerDrone::ChooseTarget() {
    // Destroyed targets and the empty entries left by the scan go first, which lets the loop below
    // use each entry without a null check.
    std::erase_if(targets, [](const auto& t) { return !t.Get(); });
    float best = kNoTarget;
    eng::GameObject* chosen = nullptr;
    const eng::Vector3 here = transform().position();
    for (const auto& entry : targets) {
        const float d = shot::PlanarDistance(here, entry->transform().position());
        // Of several at the same distance the one listed first wins, because only a strictly
        // smaller distance replaces it.
        if (d < best && d <= kTargetReach) {
            best = d;
            chosen = entry.Get();
        }
    }
    // Null when nothing is in reach, even if the list still has entries.
    target = chosen;
}

void PlayerDrone::Hover(float step) {
    // Each step removes a share of the tilt that is left, so the turn slows as it nears level: a
    // share of 0.1 would take 90 degrees to 81, then to 72.9.
    transform().SetRotation(eng::Quaternion::Slerp(transform().rotation(), eng::Quaternion::Identity(), kLevelOffShare));
    const eng::GameObject* post = droneDesiredPos.Get();
    if (!post) return;
    const eng::Vector3 here = transform().position();
    const eng::Vector3 to = post->transform().position();
    // Both ends are flattened, so hovering also puts the drone on the plane z = 0.
    eng::Vector3 next = MoveTowards({here.x, here.y, 0}, {to.x, to.y, 0}, kHoverSpeed * step);
    transform().SetPosition(next);
}

void PlayerDrone::Fire() {
    ObjectPooler* pool = objectPooler.Get();
    eng::GameObject* bullet = pool ? pool->GetPooledObject("PlayerBullet") : nullptr;
    if (!bullet) return;
    // Set before activation, so whatever runs when the bullet wakes already sees this damage.
    if (Bullet* b = bullet->GetComponent<Bullet>()) b->dmg = dmg;
    // Activated first and only then moved, so the jump counts toward the bullet's range.
    bullet->SetActive(true);
    const eng::GameObject* muzzle = bulletSpawnPoint.Get();
    const eng::Vector3 from = muzzle ? muzzle->transform().position() : transform().position();
    bullet->transform().SetPosition(from);
    auto* body = bullet->GetComponent<eng::Rigidbody2D>();
    // Stops the bullet while it is placed and turned, so no earlier velocity carries into this
    // shot.
    if (body) body->SetVelocity(eng::Vector2::Zero());
    const eng::GameObject* t = target.Get();
    // The aim runs from the muzzle and not from the drone's centre, so the shot heads for the
    // target even when the muzzle sits off to one side. Without a target the bullet follows the
    // drone's own facing.
    dir = t ? shot::DirectionOf(t->transform().position() - from) : transform().right();
    shot::PointRightAxis(bullet->transform(), dir);
    if (body) body->SetVelocity(shot::PlanarDirection(dir) * bulletSpeed);
}

void PlayerDrone::SelfDestruct(float step) {
    const eng::Vector3 here = transform().position();
    if (eng::GameObject* t = target.Get()) {
        const eng::Vector3 at = t->transform().position();
        // The target's position is read again each step, so the dive follows a moving enemy.
        const eng::Vector3 next = MoveTowards(here, at, kDiveSpeed * step);
        transform().SetPosition(next);
        // Not there yet: the next physics step continues the dive, and damage and explosion wait
        // for the arrival.
        if (eng::Vector3::Distance(next, at) >= kArriveDistance) return;
        // The target may be the enemy's \"Center\" child, so the receiver is looked for up through
        // its parents.
        if (ITakeDamage* receiver = ITakeDamage::FindInParents(t)) receiver->TakeDmg(dmg * kDiveDamageFactor, 0, false);
        if (eng::ParticleSystem* fx = explodeFX.Get()) {
            fx->transform().SetPosition(next);
            fx->Play();
        }
        Finish();
        return;
    }
    const GameManager* level = GameManager::Instance.Get();
    const eng::GameObject* hero = level ? level->player.Get() : nullptr;
    // Without a level or a hero the drone stays active and tries again at the next step.
    if (!hero) return;
    const eng::Vector3 at = hero->transform().position();
    const eng::Vector3 next = MoveTowards(here, at, kDiveSpeed * step);
    transform().SetPosition(next);
    // Coming home to the hero ends the run with neither damage nor explosion.
    if (eng::Vector3::Distance(next, at) < kArriveDistance) Finish();
}

void PlayerDrone::Finish() {
    // Inactive, the drone gets no more physics steps; its next activation goes through OnEnable
    // and starts a new run.
    gameObject().SetActive(false);
    tweener.Kill();
    // Clears the offset of the first child, so the next run begins with it centred on the drone.
    if (transform().childCount() > 0) transform().GetChild(0)->SetLocalPosition({0, 0, 0});
}

ENG_REGISTER_COMPONENT(PlayerDrone, [](eng::Fields<PlayerDrone>& f) {
    f("warmupTime", &PlayerDrone::warmupTime);
    f("duration", &PlayerDrone::duration);
    f("shootRate", &PlayerDrone::shootRate);
    f("dmg", &PlayerDrone::dmg);
    f("bulletSpeed", &PlayerDrone::bulletSpeed);
    f("bulletSpawnPoint", &PlayerDrone::bulletSpawnPoint);
    f("explodeFX", &PlayerDrone::explodeFX);
    f("droneDesiredPos", &PlayerDrone::droneDesiredPos);
});

} // namespace game
