#include "gameplay/hero/PlayerStats.h"

#include <limits>

#include "core/audio/AudioManager.h"
#include "core/profile/Config.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/hero/CharacterDebuffController.h"
#include "gameplay/hero/ModelStates.h"
#include "gameplay/hero/weapons/PlayerGrenade.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/weapons/TargetController.h"
#include "gameplay/level/CameraController.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/HitFlash.h"
#include "ui/framework/UIManager.h"

namespace game {

ENG_REGISTER_COMPONENT(PlayerStats, [](eng::Fields<PlayerStats>& f) {
    f("respawnFX", &PlayerStats::respawnFX);
    f("reload", &PlayerStats::reload);
    f("reloadFill", &PlayerStats::reloadFill);
    f("maxHP", &PlayerStats::maxHP);
    f("m_PlayerJump", &PlayerStats::m_PlayerJump);
    f("m_PlayerGrenade", &PlayerStats::m_PlayerGrenade);
    f("invulnerableTime", &PlayerStats::invulnerableTime);
});

namespace {

// The reload bar's full size in world units; its width shrinks as the reload runs.
constexpr float kReloadBarWidth = 0.47f;
constexpr float kReloadBarHeight = 0.39f;
// The upward throw of a fatal hit that brought no knock-up of its own.
constexpr float kDeathThrow = 8.0f;
// Where floating numbers appear above the hero.
constexpr eng::Vector3 kPopupOffset{0, 2, 0};
// The jump state is shown only once the body has left the ground.
constexpr float kJumpStateDelay = 0.05f;

GameManager* Level() { return GameManager::Instance.Get(); }

void Play(const char* sound) { AudioManager::Instance().PlaySound2D(sound); }

} // namespace

void PlayerStats::SetMaxHP(int value) {
    maxHP = value;
    SetCurrentHP(value);
}

void PlayerStats::SetCurrentHP(int value) {
    currentHP = value;
    EventDispatcher::Instance().PostEvent(EventID::UpdateHP, GetHPPercentage());
}

void PlayerStats::SetDead(bool value) {
    dead = value;
    if (!value) return;
    if (ModelStates* m = model.Get()) m->bodyState = ModelStates::BodyState::Dead;
    if (GameManager* level = Level()) level->disableInput = true;
    Play("Lose");
    EventDispatcher::Instance().PostEvent(EventID::LevelFail);
}

void PlayerStats::SetIsFacingRight(bool value) {
    isFacingRight = value;
    transform().SetRotation(eng::Quaternion::Euler(0, value ? 0.0f : 180.0f, 0));
}

void PlayerStats::SetVelocity(float value) {
    velocity = value;
    if (!grounded || dead) return;
    ModelStates* m = model.Get();
    if (!m) return;
    if (value == 0) m->bodyState = ModelStates::BodyState::Idle;
    else if ((value > 0) == isFacingRight) m->bodyState = ModelStates::BodyState::RunningFwd;
    else m->bodyState = ModelStates::BodyState::RunningBwd;
}

void PlayerStats::Start() {
    rBody2D = GetComponent<eng::Rigidbody2D>();
    model = GetComponentInChildren<ModelStates>(true);
    playerAttack = GetComponentInChildren<Character>(true);
    if (!m_TargetController) m_TargetController = GetComponentInChildren<TargetController>(true);
    m_DebuffController = GetComponentInChildren<CharacterDebuffController>(true);
    SetCurrentHP(maxHP);

    onButtonAttack_ = EventCallback::Bind(this, &PlayerStats::OnButtonAttackEvent);
    onButtonGrenade_ = EventCallback::Bind(this, &PlayerStats::OnButtonGrenadeEvent);
    onButtonSkill_ = EventCallback::Bind(this, &PlayerStats::OnButtonSkillEvent);
    onButtonUpAttack_ = EventCallback::Bind(this, &PlayerStats::OnButtonUpAttackEvent);
    onReload_ = EventCallback::Bind(this, &PlayerStats::OnReloadEvent);
    onLevelClear_ = EventCallback::Bind(this, &PlayerStats::OnLevelClearEvent);
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RegisterListener(EventID::OnButtonAttack, onButtonAttack_);
    bus.RegisterListener(EventID::OnButtonGrenade, onButtonGrenade_);
    bus.RegisterListener(EventID::OnButtonSkill, onButtonSkill_);
    bus.RegisterListener(EventID::OnButtonUpAttack, onButtonUpAttack_);
    bus.RegisterListener(EventID::Reload, onReload_);
    bus.RegisterListener(EventID::LevelClear, onLevelClear_);
    registered_ = true;

    if (GameManager* level = Level()) level->checkpointPos = transform().position();
}

void PlayerStats::Update() {
    if (invulnerableTimer > 0) {
        invulnerable = true;
        invulnerableTimer -= eng::Time::deltaTime();
    } else {
        invulnerable = false;
    }
}

void PlayerStats::OnDestroy() {
    if (!registered_) return;
    registered_ = false;
    // The bus may already be gone when the whole run shuts down.
    EventDispatcher* bus = EventDispatcher::TryInstance();
    if (!bus) return;
    bus->RemoveListener(EventID::OnButtonAttack, onButtonAttack_);
    bus->RemoveListener(EventID::OnButtonGrenade, onButtonGrenade_);
    bus->RemoveListener(EventID::OnButtonSkill, onButtonSkill_);
    bus->RemoveListener(EventID::OnButtonUpAttack, onButtonUpAttack_);
    bus->RemoveListener(EventID::Reload, onReload_);
    bus->RemoveListener(EventID::LevelClear, onLevelClear_);
}

void PlayerStats::GetHit(eng::Vector3 _sourcePos, int _dmg, int _knockbackForce, int _knockupForce,
                         bool _overrideRespawnPos, DEAD_CAUSE _deadCause) {
    (void)_sourcePos;
    (void)_knockbackForce;
    eng::Rigidbody2D* body = rBody2D.Get();
    // A knock-up lands even on a dead or invulnerable hero.
    if (_knockupForce > 0 && body) {
        body->SetVelocityY(0);
        body->AddForce(eng::Vector2::Up() * static_cast<float>(_knockupForce), eng::ForceMode2D::Impulse);
    }
    if (dead || invulnerable) return;
    // By default a hit moves the revive point to where the hero was hit, but only onto solid ground:
    // a point in the air (over a pit, falling into one) or on a platform that moves on would revive
    // the hero into the fall again.
    GameManager* level = Level();
    if (!_overrideRespawnPos && level && OnSolidGround()) level->checkpointPos = transform().position();
    const bool enraged = enrage;
    if (ModelStates* m = model.Get()) m->PlayGetHitAnim();
    invulnerable = true;
    invulnerableTimer = invulnerableTime;
    int damage = enraged ? 1 : _dmg;
    // No clamp at 0: the overkill shows in the posted fraction until a revive.
    SetCurrentHP(currentHP - damage);
    HitFlash::On(gameObject());
    Play("GetHit");
    if (damage < kNoPopupDamage && level) level->PlayDmgPopup(transform().position() + kPopupOffset, damage);
    if (currentHP > 0) return;
    // The lose sequence runs inside SetDead, before the death is counted.
    if (_knockupForce <= 0 && body) body->AddForce(eng::Vector2::Up() * kDeathThrow, eng::ForceMode2D::Impulse);
    GameManager::deadCause = _deadCause;
    SetDead(true);
    Config::DEAD_NUM += 1;
}

void PlayerStats::Heal(int _healAmount) {
    SetCurrentHP(
        static_cast<int>(eng::Clamp(static_cast<float>(currentHP + _healAmount), 0.0f, static_cast<float>(maxHP))));
    if (GameManager* level = Level()) level->PlayHealPopup(transform().position() + kPopupOffset, _healAmount);
}

void PlayerStats::Heal(float _healPercentage) { Heal(static_cast<int>(static_cast<float>(maxHP) * _healPercentage)); }

bool PlayerStats::OnSolidGround() const { return grounded && !transform().parent(); }

void PlayerStats::FaceTowards(float x) { SetIsFacingRight(x > transform().position().x); }

void PlayerStats::PlayAttackAnim() {
    attacking = true;
    if (Character* gun = playerAttack.Get())
        if (eng::Transform* target = gun->Target()) FaceTowards(target->position().x);
    if (ModelStates* m = model.Get()) m->PlayAttackAnim();
}

void PlayerStats::PlayGrenadeAnim() {
    if (ModelStates* m = model.Get()) m->PlayGrenadeAnim();
}

void PlayerStats::PlaySkillAnim() {
    if (ModelStates* m = model.Get()) m->PlaySkillAnim();
}

void PlayerStats::SetJump() { StartCoroutine(SetJumpRoutine()); }

eng::Routine PlayerStats::SetJumpRoutine() {
    co_await eng::WaitForSeconds(kJumpStateDelay);
    if (ModelStates* m = model.Get(); m && m->bodyState != ModelStates::BodyState::Dead)
        m->bodyState = ModelStates::BodyState::Jump;
}

void PlayerStats::SetReload(float _progress) {
    eng::GameObject* bar = reload.Get();
    if (_progress <= 0) {
        if (bar) bar->SetActive(false);
        return;
    }
    if (bar) bar->SetActive(true);
    // The fill is a unit picture, so its scale is its size.
    if (eng::SpriteRenderer* fill = reloadFill.Get())
        fill->transform().SetLocalScale({(1 - _progress) * kReloadBarWidth, kReloadBarHeight, 1});
}

float PlayerStats::GetHPPercentage() const {
    // A body whose maximum was never set reports empty rather than dividing by zero.
    return maxHP > 0 ? static_cast<float>(currentHP) / static_cast<float>(maxHP) : 0.0f;
}

void PlayerStats::OnDebuffKnockBack(eng::Vector3 _sourcePos, float _knockbackForce) {
    eng::Rigidbody2D* body = rBody2D.Get();
    if (!body) return;
    if (_knockbackForce <= 0) body->SetVelocityX(0);
    eng::Vector2 away = transform().position().x < _sourcePos.x ? -eng::Vector2::Right() : eng::Vector2::Right();
    body->AddForce(away * _knockbackForce, eng::ForceMode2D::Impulse);
}

eng::Routine PlayerStats::Revive() {
    // The routine belongs to the level controller; the controller may go with the scene during the wait,
    // and nothing of the body is touched after it.
    GameManager* level = Level();
    eng::Handle<GameManager> levelHandle(level);
    if (level && level->m_GameMode == GameMode::RUNNING)
        if (eng::FollowCamera* follow = CameraController::FollowCamera()) follow->offsetX = 0;
    if (level) level->isReviving = true;
    // A revived hero starts clean: no debuff that ran into the death keeps slowing or blocking it.
    if (CharacterDebuffController* debuffs = m_DebuffController.Get()) debuffs->DeactivateAll();
    SetCurrentHP(maxHP);
    if (eng::Rigidbody2D* body = rBody2D.Get()) body->SetVelocity(eng::Vector2::Zero());
    if (level) level->disableInput = false;
    if (level) transform().SetPosition(level->checkpointPos);
    if (eng::ParticleSystem* fx = respawnFX.Get()) fx->Play();
    Config::AddDailyQuestByType(GameConst::DailyQuestType::Revive, 1);
    // The field only: the Dead setter's effects belong to dying.
    velocity = 0;
    dead = false;
    if (grounded)
        if (ModelStates* m = model.Get()) m->bodyState = ModelStates::BodyState::Idle;
    invulnerableTimer = kReviveInvulnerableTime;
    UIManager::Instance().StartReviveCountdown();
    // Its setter posts the release, so the gun stops firing during the countdown.
    const bool autoFireWasOn = Config::AutoAttack;
    if (autoFireWasOn) Config::AutoAttack = false;
    co_await eng::WaitForSeconds(kReviveDuration);
    if (autoFireWasOn) Config::AutoAttack = true;
    if (GameManager* still = levelHandle.Get()) still->isReviving = false;
}

void PlayerStats::OnButtonAttackEvent() { PlayAttackAnim(); }
void PlayerStats::OnButtonGrenadeEvent() { PlayGrenadeAnim(); }
void PlayerStats::OnButtonSkillEvent() { PlaySkillAnim(); }
void PlayerStats::OnButtonUpAttackEvent() { attacking = false; }
void PlayerStats::OnReloadEvent(const EventPayload& payload) { SetReload(payload.As<float>()); }
void PlayerStats::OnLevelClearEvent() { invulnerableTimer = std::numeric_limits<float>::infinity(); }

} // namespace game
