/*
 * Turns input and visible targets into shots and skills. Target events fill `targets`, FixedUpdate
 * picks the nearest eligible one into `target`, and Update runs the cooldown and the reload and
 * then the buttons, which pass their gates before calling the subclass's Attack or Skill. Attack
 * can call CommonShot, which draws a pooled bullet and has LaunchBullet aim and send it. Start
 * must run first, as it fills the magazine, finds the muzzle and joins the event bus that
 * OnDestroy leaves.
 */
#include "gameplay/hero/weapons/Character.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "core/profile/Config.h"
#include "core/util/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/projectiles/Bullet.h"
#include "gameplay/hero/weapons/ShotMath.h"
#include "gameplay/hero/weapons/EnemyLinks.h"
#include "gameplay/level/GameManager.h"

namespace game {

namespace {

void Post(EventID id, const EventPayload& payload = {}) { EventDispatcher::Instance().PostEvent(id, payload); }

float Now() { return static_cast<float>(eng::Time::time()); }

eng::GameObject* FindChild(eng::Transform& t, const char* name) {
    eng::Transform* child = t.Find(name);
    return child ? &child->gameObject() : nullptr;
}

} // namespace

// Missing pieces count differently: without a level the hero is locked, but without stats only the
// death test is skipped.
bool Character::HeroInputLocked(const PlayerStats* stats) {
    const GameManager* level = GameManager::Instance.Get();
    if (!level || level->disableInput || level->levelClear) return true;
    return stats && stats->Dead();
}

// ---------------------------------------------------------------- start and end

void Character::Start() {
    playerStats = GetComponentInParent<PlayerStats>();
    targets.clear();
    // The callbacks are kept as members because OnDestroy has to hand the same ones back to the
    // bus.
    onTargetAppeared_ = EventCallback::Bind(this, &Character::OnTargetAppearedEvent);
    onTargetDisappeared_ = EventCallback::Bind(this, &Character::OnTargetDisappearedEvent);
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RegisterListener(EventID::TargetAppeared, onTargetAppeared_);
    bus.RegisterListener(EventID::TargetDisappeared, onTargetDisappeared_);
    registered_ = true;
    SetAmmoInMag(magSize);
    reloadTimer = reloadSpeed;
    defaultTarget = FindChild(transform(), "DefaultTarget");
    bulletSpawnPoint = FindChild(transform(), "BulletSpawnPoint");
    mainCam = eng::Camera::main();
    isBlockMovement = false;
}

void Character::OnDestroy() {
    // Nothing was registered if the object is destroyed before Start has run.
    if (!registered_) return;
    registered_ = false;
    EventDispatcher* bus = EventDispatcher::TryInstance();
    if (!bus) return;
    bus->RemoveListener(EventID::TargetAppeared, onTargetAppeared_);
    bus->RemoveListener(EventID::TargetDisappeared, onTargetDisappeared_);
}

// ---------------------------------------------------------------- per frame

void Character::Update() {
    const float dt = eng::Time::deltaTime();
    if (skillCooldownTimer > 0) {
        skillCooldownTimer -= dt;
        Post(EventID::SkillCooldown, skillCooldownTimer / skillCooldown);
        Post(EventID::SkillCooldownTimer, skillCooldownTimer);
    }
    if (ammoInMag < magSize) Reload();
    if (Config::AutoAttack) {
        if (Target()) {
            isAttacking = true;
            OnButtonAttack();
        } else if (isAttacking) {
            // The flag makes the release go out once when the target is lost, not on every idle
            // frame.
            isAttacking = false;
            OnButtonUpAttack();
        }
    } else {
        if (eng::Input::GetKey(eng::Key::J)) OnButtonAttack();
        if (eng::Input::GetKeyUp(eng::Key::J)) OnButtonUpAttack();
    }
    if (eng::Input::GetKeyDown(eng::Key::K)) OnButtonSkill();
}

void Character::Reload() {
    // Firing holds the countdown, unless the magazine is empty.
    const PlayerStats* stats = playerStats.Get();
    if (stats && stats->Attacking() && ammoInMag > 0) return;
    reloadTimer -= eng::Time::deltaTime();
    // With a reload of 1.5 seconds this is 1.0: nothing is posted for the first half second, then
    // the value falls from 1 toward 0.
    const float shown = reloadSpeed - kReloadBarDelay;
    if (reloadTimer < shown) Post(EventID::Reload, reloadTimer / shown);
    // Always a whole magazine.
    if (reloadTimer <= 0) {
        SetAmmoInMag(magSize);
        reloadTimer = reloadSpeed;
    }
}

void Character::SetAmmoInMag(int value) {
    ammoInMag = value;
    Post(EventID::UpdateAmmo, ammoInMag);
}

// ---------------------------------------------------------------- input

void Character::OnButtonAttack() {
    if (HeroInputLocked(playerStats.Get()) || isBlockMovement || ammoInMag <= 0) return;
    // The elapsed time must strictly exceed the rate.
    const float now = Now();
    if (!(shootRate < now - lastShootTime)) return;
    Post(EventID::OnButtonAttack);
    lastShootTime = now;
    // Only the posted progress drops to 0; the shot leaves reloadTimer alone, and the button's
    // release restarts it.
    Post(EventID::Reload, 0.0f);
    Attack();
    if (eng::ParticleSystem* fx = muzzleFX.Get()) fx->Play();
    // The count is read after Attack, so a gun kind can make a shot free by adding one there: 10
    // becomes 11, then 10 again. A shot the pool could not supply is charged as well.
    SetAmmoInMag(ammoInMag - 1);
}

void Character::OnButtonUpAttack() {
    // With an empty magazine the release is ignored, so letting go of the button does not restart
    // a reload already under way.
    if (isBlockMovement || ammoInMag <= 0) return;
    reloadTimer = reloadSpeed;
    Post(EventID::OnButtonUpAttack);
}

void Character::OnButtonSkill() {
    if (HeroInputLocked(playerStats.Get()) || isBlockMovement || skillCooldownTimer > 0) return;
    Post(EventID::OnButtonSkill);
    Skill();
    skillCooldownTimer = skillCooldown;
}

// ---------------------------------------------------------------- targets

void Character::OnTargetAppearedEvent(const EventPayload& payload) { OnTargetAppeared(payload.AsTransform()); }

void Character::OnTargetDisappearedEvent(const EventPayload& payload) { OnTargetDisappeared(payload.AsTransform()); }

void Character::OnTargetAppeared(eng::Transform* _target) {
    if (!_target) return;
    eng::GameObject* go = &_target->gameObject();
    // A target announced twice is listed once, so RemoveTarget can stop at the first match.
    for (const auto& t : targets)
        if (t.Get() == go) return;
    targets.emplace_back(go);
}

void Character::OnTargetDisappeared(eng::Transform* _target) { RemoveTarget(_target); }

void Character::RemoveTarget(eng::Transform* _target) {
    if (!_target) return;
    eng::GameObject* go = &_target->gameObject();
    auto it = std::find_if(targets.begin(), targets.end(), [go](const auto& t) { return t.Get() == go; });
    if (it != targets.end()) targets.erase(it);
}

void Character::FixedUpdate() {
    // Destroyed targets go first, because the loop below uses each entry's object without a null
    // test.
    std::erase_if(targets, [](const auto& t) { return !t.Get(); });
    float best = kTargetReach;
    eng::GameObject* chosen = nullptr;
    // Behind the hero does not count in an auto-run level; on equal distance the earlier entry stays.
    const GameManager* level = GameManager::Instance.Get();
    const bool running = level && level->m_GameMode == GameMode::RUNNING;
    const eng::Vector3 here = transform().position();
    for (const auto& entry : targets) {
        eng::GameObject* go = entry.Get();
        const eng::Vector3 at = go->transform().position();
        if (running && at.x < here.x) continue;
        const float d = shot::PlanarDistance(here, at);
        // Strictly nearer: distances 8, 5 and 5 choose the second entry, and one at exactly
        // kTargetReach is not chosen.
        if (!(d < best)) continue;
        // Tested last, so it runs just for a target that would otherwise win. A shielded one stays
        // in the list and can be chosen in a later step.
        if (TargetShielded(*go)) continue;
        best = d;
        chosen = go;
    }
    // Null when nothing qualified, which drops the former target and makes BaseDirection use the
    // hero's facing.
    target = chosen;
}

// ---------------------------------------------------------------- the common shot

eng::Vector3 Character::SpawnPosition() const {
    const eng::GameObject* spawn = bulletSpawnPoint.Get();
    return spawn ? spawn->transform().position() : transform().position();
}

eng::Vector3 Character::BaseDirection() const {
    if (const eng::Transform* t = Target()) return shot::DirectionOf(t->position() - SpawnPosition());
    return transform().right();
}

// A projectile without a Bullet still flies, with no damage or range set; one without a body is
// placed and turned but not sent.
void Character::LaunchBullet(eng::GameObject& object, int damage, float range, float angle, float speed,
                             eng::Vector3& dir) {
    if (Bullet* bullet = object.GetComponent<Bullet>()) {
        bullet->dmg = damage;
        bullet->range = range;
    }
    object.transform().SetPosition(SpawnPosition());
    // Activated only after damage, range and position are in place, so code that runs on enabling
    // finds the new values.
    object.SetActive(true);
    auto* body = object.GetComponent<eng::Rigidbody2D>();
    if (body) body->SetVelocity(eng::Vector2::Zero());
    dir = shot::RotateAboutZ(BaseDirection(), angle);
    shot::PointRightAxis(object.transform(), dir);
    if (body) body->SetVelocity(shot::PlanarDirection(dir) * speed);
}

eng::GameObject* Character::CommonShot(ObjectPooler* pool, const char* sound, int damage, float bulletSpeed,
                                       eng::Vector3& dir) {
    eng::GameObject* object = pool ? pool->GetPooledObject("PlayerBullet") : nullptr;
    // Leaves before the sound, so a lost shot is silent.
    if (!object) return nullptr;
    AudioManager::Instance().PlaySound2D(sound, 1);
    // The range is cut to whole units.
    const float angle = Random::Range(-recoil, recoil);
    LaunchBullet(*object, damage, static_cast<float>(static_cast<int>(shootRange)), angle, bulletSpeed, dir);
    return object;
}

} // namespace game
