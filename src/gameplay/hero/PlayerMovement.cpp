/*
 * Turns held directions into the hero's speed, facing and run animation. RegisterDirection and
 * UnregisterDirection keep the list of held directions, Update picks the current one from it, and
 * FixedUpdate turns that into a speed for the body and PlayerStats. Both debuffs share
 * isBlockMovement, which stops new directions and the normal run; during a scare a repeating timer
 * sets the body's speed instead. Triggers are counted separately, so that the finish and confetti
 * react once per visit.
 */
#include "gameplay/hero/PlayerMovement.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/util/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/CameraController.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(PlayerMovement, [](eng::Fields<PlayerMovement>& f) {
    f("maxSpeed", &PlayerMovement::maxSpeed);
    f("acceleration", &PlayerMovement::acceleration);
    f("deceleration", &PlayerMovement::deceleration);
    f("footstepInterval", &PlayerMovement::footstepInterval);
});

namespace {

GameManager* Level() { return GameManager::Instance.Get(); }

bool RunningLevel() {
    GameManager* level = Level();
    return level && level->m_GameMode == GameMode::RUNNING;
}

// The scary run's period is drawn once, in milliseconds, from [0.25, 1] s.
constexpr int kScaryPeriodMinMs = 250;
constexpr int kScaryPeriodMaxMs = 1000;
// Whole speeds of the scary runs: right from 10 to 19, left from -20 to -11.
constexpr int kScaryRightMin = 10, kScaryRightEnd = 20;
constexpr int kScaryLeftMin = -20, kScaryLeftEnd = -10;

} // namespace

void PlayerMovement::Start() {
    playerStats = GetComponent<PlayerStats>();
    playerAttack = GetComponentInChildren<Character>(true);
    rBody2D = GetComponent<eng::Rigidbody2D>();
    lm_GroundCheck = eng::LayerMask::GetMask({"Ground"});
    lastMoveDirection = 1;
    moveSlowFactor = 1;
    isBlockMovement = false;
    inputDirections.clear();
    onButtonUpAttack_ = EventCallback::Bind(this, &PlayerMovement::OnButtonUpAttackEvent);
    EventDispatcher::Instance().RegisterListener(EventID::OnButtonUpAttack, onButtonUpAttack_);
    registered_ = true;
    // An auto-run level holds the right direction for the whole run.
    if (RunningLevel()) RegisterDirection(+1);
}

void PlayerMovement::OnDestroy() {
    if (scaryTimer_) StopCoroutine(scaryTimer_);
    if (!registered_) return;
    registered_ = false;
    if (EventDispatcher* bus = EventDispatcher::TryInstance())
        bus->RemoveListener(EventID::OnButtonUpAttack, onButtonUpAttack_);
}

void PlayerMovement::OnButtonUpAttackEvent() {
    // The hero keeps facing where it fired.
    PlayerStats* stats = playerStats.Get();
    // While the gun has a target, FixedUpdate faces the target and not the run direction. Copying
    // that facing here keeps the hero from turning back once the target is gone.
    lastMoveDirection = stats && stats->IsFacingRight() ? 1 : -1;
}

void PlayerMovement::RegisterDirection(int _direction) {
    if (isBlockMovement) return;
    PlayerStats* stats = playerStats.Get();
    GameManager* level = Level();
    if ((stats && stats->Dead()) || (level && level->disableInput)) {
        inputDirections.clear();
        return;
    }
    EventDispatcher::Instance().PostEvent(EventID::OnButtonMove);
    // The newest press goes last and wins: holding left and then right gives -1, +1 and runs
    // right, and releasing right leaves -1, so the hero runs left again.
    if (std::find(inputDirections.begin(), inputDirections.end(), _direction) == inputDirections.end())
        inputDirections.push_back(_direction);
}

// Works while movement is blocked too, so a button released during a stun does not stay held after
// it.
void PlayerMovement::UnregisterDirection(int _direction) {
    auto it = std::find(inputDirections.begin(), inputDirections.end(), _direction);
    if (it != inputDirections.end()) inputDirections.erase(it);
}

bool PlayerMovement::IsObstacleStuck() const {
    // The ray follows the transform's right side, which the half turn in SetIsFacingRight points
    // to where the hero faces.
    const eng::Vector2 origin = transform().position().xy() + eng::Vector2{0, kObstacleRayHeight};
    return static_cast<bool>(
        eng::Physics2D::Raycast(origin, transform().right().xy(), kObstacleRayLength, lm_GroundCheck));
}

// Sets both values together, so the effect is lifted by the same call with factor 1 and false.
void PlayerMovement::OnDebuffStun(float _moveSlowFactor, bool _isBlockMovement) {
    moveSlowFactor = _moveSlowFactor;
    isBlockMovement = _isBlockMovement;
}

void PlayerMovement::OnDebuffScary(bool _on) {
    isBlockMovement = _on;
    // Stopping the running timer first keeps a repeated scare from leaving two timers driving the
    // body.
    if (scaryTimer_) StopCoroutine(scaryTimer_);
    scaryTimer_ = {};
    if (!_on) return;
    // The + 1 is there because Range leaves out its upper end. A draw of 430 makes the hero change
    // sides every 0.43 s, the first time after one full period.
    const float period = static_cast<float>(Random::Range(kScaryPeriodMinMs, kScaryPeriodMaxMs + 1)) / 1000.0f;
    scaryTimer_ = StartCoroutine(ScaryTimer(period));
}

// The loop has no end of its own: OnDebuffScary and OnDestroy stop it through scaryTimer_.
eng::Routine PlayerMovement::ScaryTimer(float period) {
    for (;;) {
        co_await eng::WaitForSeconds(period);
        ScaryTick();
    }
}

void PlayerMovement::ScaryTick() {
    // The first run goes right.
    isScaryRight = !isScaryRight;
    const int speed =
        isScaryRight ? Random::Range(kScaryRightMin, kScaryRightEnd) : Random::Range(kScaryLeftMin, kScaryLeftEnd);
    // Turns only the transform; the facing kept in PlayerStats is not changed by this.
    transform().SetRotation(eng::Quaternion::Euler(0, isScaryRight ? 0.0f : 180.0f, 0));
    if (eng::Rigidbody2D* body = rBody2D.Get()) body->SetVelocityX(static_cast<float>(speed));
    if (PlayerStats* stats = playerStats.Get()) stats->SetVelocity(static_cast<float>(speed * lastMoveDirection));
}

void PlayerMovement::Face(bool right) {
    if (PlayerStats* stats = playerStats.Get()) stats->SetIsFacingRight(right);
}

void PlayerMovement::Update() {
    PlayerStats* stats = playerStats.Get();
    GameManager* level = Level();
    if ((stats && stats->Dead()) || (level && level->isReviving)) return;
    if (!isBlockMovement) {
        if (inputDirections.empty()) {
            // lastMoveDirection keeps its value here, so the hero slows down and stays facing the
            // way it last ran.
            moveDirection = 0;
        } else {
            moveDirection = inputDirections.back();
            lastMoveDirection = moveDirection;
        }
    }
    const float dt = eng::Time::deltaTime();
    // Runs on below 0 while no step is played, so the first step after a long enough stop sounds
    // at once.
    footstepIntervalTimer -= dt;
    // Looking ahead while stuck at a wall shows the way up.
    if (RunningLevel()) {
        if (eng::FollowCamera* follow = CameraController::FollowCamera()) {
            // Two seconds at a wall raise the offset from 0 to 6, and it takes three seconds to
            // fall back; the cap of 15 is reached after five.
            if (IsObstacleStuck()) follow->offsetX = std::min(follow->offsetX + kLookAheadRise * dt, kLookAheadMax);
            else follow->offsetX = std::max(follow->offsetX - kLookAheadFall * dt, 0.0f);
        }
    }
}

void PlayerMovement::FixedUpdate() {
    PlayerStats* stats = playerStats.Get();
    GameManager* level = Level();
    if (stats && stats->Dead()) return;
    // The body's own velocity is left to physics.
    if (level && (level->levelClear || level->isReviving)) {
        if (stats) stats->SetVelocity(0);
        return;
    }
    // Blocked: a stunned hero slides to a stop, a scared one is driven by the scary timer.
    if (isBlockMovement) return;
    const float dt = eng::Time::deltaTime();
    // 3.1 The factor applies again at every step, so it also eats into the speed already reached.
    if (moveDirection != 0) currentSpeed += acceleration * dt;
    else currentSpeed -= deceleration * dt;
    // With the default acceleration, a step of 0.02 s and factor 0.5, a speed of 8 becomes 8.8 *
    // 0.5 = 4.4 and is cut to 4. The next steps give 2.4 and 1.6, settling towards 0.8, well under
    // that cap. At factor 1 only the clamp acts.
    currentSpeed = eng::Clamp(currentSpeed * moveSlowFactor, 0.0f, maxSpeed * moveSlowFactor);
    // 3.2
    Character* gun = playerAttack.Get();
    // A target decides the facing but not the run direction, so the hero can run backwards while
    // aiming.
    if (eng::Transform* target = gun ? gun->Target() : nullptr) Face(target->position().x > transform().position().x);
    else Face(lastMoveDirection == 1);
    // 3.3
    if (currentSpeed > 0) {
        // Written only while there is speed, so a standing hero keeps the push of a knock-back.
        // The vertical speed is left to jumps and gravity.
        if (eng::Rigidbody2D* body = rBody2D.Get())
            body->SetVelocityX(currentSpeed * static_cast<float>(lastMoveDirection));
        if (footstepIntervalTimer <= 0 && stats && stats->Grounded()) {
            footstepIntervalTimer = footstepInterval;
            AudioManager::Instance().PlaySound2D("Footstep");
        }
    }
    // Comes after Face, because PlayerStats compares the sign of this value with the facing to
    // choose between running forwards and backwards.
    if (stats) stats->SetVelocity(currentSpeed * static_cast<float>(lastMoveDirection));
}

bool PlayerMovement::EnterTrigger(eng::Collider& trigger) {
    // Drops triggers that no longer exist, whose exit may never be reported.
    std::erase_if(touching_, [](const Touch& t) { return !t.trigger; });
    for (Touch& t : touching_)
        if (t.trigger.Get() == &trigger) return ++t.colliders == 1;
    touching_.push_back({eng::Handle<eng::Collider>(&trigger), 1});
    return true;
}

void PlayerMovement::OnTriggerExit2D(eng::Collider& other) {
    for (Touch& t : touching_)
        if (t.trigger.Get() == &other && t.colliders > 0) --t.colliders;
    // The entry goes once the last collider has left, so coming back counts as a first entry
    // again.
    std::erase_if(touching_, [](const Touch& t) { return !t.trigger || t.colliders == 0; });
}

void PlayerMovement::OnTriggerEnter2D(eng::Collider& other) {
    // Without this check the second collider would play the win sound and post LevelClear again.
    if (!EnterTrigger(other)) return;
    if (other.CompareTag("Finish")) {
        AudioManager::Instance().PlaySound2D("Win");
        EventDispatcher::Instance().PostEvent(EventID::LevelClear);
    } else if (other.CompareTag("Confetti")) {
        if (auto* confetti = other.GetComponentInChildren<eng::ParticleSystem>(true)) confetti->Play();
    }
}

} // namespace game
