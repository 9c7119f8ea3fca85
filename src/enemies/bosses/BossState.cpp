#include "enemies/bosses/BossState.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace game {

ENG_REGISTER_COMPONENT(BossState, [](eng::Fields<BossState>& f) { BossState::ReflectBossState(f); });

void BossState::OnEnable() { currentAtkAnim = attack; }

float BossState::Duration(const eng::AnimationRef& anim) const {
    auto* s = GetComponentInChildren<eng::SkeletonAnimation>(true);
    return s ? s->AnimationDuration(anim) : 0.0f;
}

void BossState::SetAnimation(const eng::AnimationRef& anim, bool isLoop) {
    if (eng::AnimationState* state = State()) state->SetAnimation(kBodyTrack, anim.name, isLoop);
}

void BossState::SetSpeed(float speed) {
    if (eng::AnimationState* state = State()) state->timeScale = speed;
}

void BossState::PlayNewStableAnimation() {
    eng::AnimationState* state = State();
    if (!state) return;
    switch (bodyState) {
    case EnemyStates::Dead:
        // The routine removes the body; it starts once, whatever asks for the dead body again.
        if (!deadRoutineStarted_) {
            deadRoutineStarted_ = true;
            StartCoroutine(SetDeadAnimation());
        }
        if (moveOuttro) run = moveOuttro;
        state->SetAnimation(kBodyTrack, dead.name, false);
        break;
    case EnemyStates::Running: state->SetAnimation(kBodyTrack, run.name, true); break;
    case EnemyStates::Intro:
        state->SetAnimation(kBodyTrack, intro.name, introLoop);
        // The entrance ends any attack pose.
        if (eng::TrackEntryPtr fade = state->AddEmptyAnimation(kAttackTrack, kFadeOutMix, 0))
            fade->attachmentThreshold = 1;
        break;
    default: state->SetAnimation(kBodyTrack, idle.name, true); break;
    }
}

void BossState::PlayAttackAnim() {
    attacking = true;
    eng::AnimationState* state = State();
    if (!state) return;
    if (eng::TrackEntryPtr entry = state->SetAnimation(kAttackTrack, currentAtkAnim.name, false)) {
        entry->attachmentThreshold = 1;
        entry->mixDuration = 0;
        // The damage event fires even while the attack is mixing out.
        entry->eventThreshold = 1;
    }
    if (eng::TrackEntryPtr fade = state->AddEmptyAnimation(kAttackTrack, AttackMixOut(), 0))
        fade->attachmentThreshold = 1;
    if (aim) PlayOneShot(kAimTrack, aim, kFadeOutDelay);
}

float BossState::GetAttackDuration() { return Duration(currentAtkAnim ? currentAtkAnim : attack); }

eng::Routine BossState::SetDeadAnimation() {
    SetAnimation(dead, false);
    co_await eng::WaitForSeconds(Duration(dead));
    if (!moveOuttro) {
        eng::Destroy(&gameObject());
        co_return;
    }
    // Facing right, out of the physics, walking until it has left the view on the right.
    SetAnimation(moveOuttro, true);
    transform().SetRotation(eng::Quaternion::Euler(0, 180, 0));
    if (auto* body = GetComponentInChildren<eng::Rigidbody2D>(true)) body->SetSimulated(false);
    float walked = 0;
    for (;;) {
        // Only x counts: a body that died above or below the view leaves it all the same.
        const eng::Camera* cam = eng::Camera::main();
        const eng::Vector3 p = transform().position();
        if (!cam || p.x >= cam->ViewportToWorldPoint({1, 0, 0}).x + kWalkOutPastEdge || walked >= kWalkOutLimit) break;
        const float dt = eng::Time::deltaTime();
        transform().SetPosition({p.x + kWalkOutSpeed * dt, p.y, p.z});
        walked += dt;
        co_await eng::NextFrame();
    }
    eng::Destroy(&gameObject());
}

} // namespace game
