/*
 * Update compares bodyState with the state shown last, and on a change ShowBodyState swaps the
 * body animation, the dust and the puff. One-shots bypass that path: they start at once on tracks
 * of their own through PlayOneShot, which queues their fade too, so callers have nothing to clean
 * up.
 */
#include "gameplay/hero/ModelStates.h"

#include "engine/render/ParticleSystem.h"

namespace game {

ENG_REGISTER_COMPONENT(ModelStates, [](eng::Fields<ModelStates>& f) {
    f("skeletalAnimation", &ModelStates::skeletalAnimation);
    f("runFwd", &ModelStates::runFwd);
    f("runBwd", &ModelStates::runBwd);
    f("idle", &ModelStates::idle);
    f("aim", &ModelStates::aim);
    f("shoot", &ModelStates::shoot);
    f("skill", &ModelStates::skill);
    f("jump", &ModelStates::jump);
    f("grenade", &ModelStates::grenade);
    f("getHit", &ModelStates::getHit);
    f("dead", &ModelStates::dead);
    f("runPS", &ModelStates::runPS);
    f("jumpPS", &ModelStates::jumpPS);
});

eng::AnimationState* ModelStates::State() {
    eng::SkeletonAnimation* animation = skeletalAnimation.Get();
    return animation ? animation->state() : nullptr;
}

void ModelStates::Update() {
    // Set only on a change, so a looping body animation is not restarted while its state holds.
    if (bodyState != previousViewState) ShowBodyState(previousViewState, bodyState);
    // Only the value present at this moment counts: a jump that begins and ends between two
    // updates is never shown.
    previousViewState = bodyState;
}

void ModelStates::ShowBodyState(BodyState from, BodyState to) {
    // Landing and take-off both puff.
    const bool wasJumping = from == BodyState::Jump;
    const bool isJumping = to == BodyState::Jump;
    // Idle to Jump and Jump to Idle both differ here, Idle to RunningFwd does not. Dying in
    // mid-air leaves Jump and so puffs as well.
    if (wasJumping != isJumping)
        if (eng::ParticleSystem* puff = jumpPS.Get()) puff->Play();
    // Dust only while running.
    const bool running = to == BodyState::RunningFwd || to == BodyState::RunningBwd;
    if (eng::ParticleSystem* dust = runPS.Get()) dust->emission.rateOverDistance = running ? 1.0f : 0.0f;
    // Fetched after the particles are handled, so dust and puff work even when there is no
    // animation state.
    eng::AnimationState* state = State();
    if (!state) return;
    const eng::AnimationRef* animation = &idle;
    switch (to) {
    case BodyState::Idle: animation = &idle; break;
    case BodyState::RunningFwd: animation = &runFwd; break;
    case BodyState::RunningBwd: animation = &runBwd; break;
    case BodyState::Jump: animation = &jump; break;
    case BodyState::Dead: animation = &dead; break;
    }
    // Death plays once; the other body animations loop.
    state->SetAnimation(kBodyTrack, animation->name, to != BodyState::Dead);
}

void ModelStates::PlayOneShot(int track, const eng::AnimationRef& animation) {
    eng::AnimationState* state = State();
    if (!state) return;
    // Setting an animation replaces what the track was playing along with its queued fade, so a
    // quick second shot starts afresh.
    eng::TrackEntryPtr entry = state->SetAnimation(track, animation.name, false);
    if (!entry) return;
    // No blend in: the one-shot shows at full strength from its first frame.
    entry->mixDuration = 0;
    // At 1, attachments switched by the one-shot keep showing while it is mixed out.
    entry->attachmentThreshold = 1;
    eng::TrackEntryPtr fade = state->AddEmptyAnimation(track, kFadeOutMix, kFadeOutDelay);
    if (fade) fade->attachmentThreshold = 1;
}

void ModelStates::PlayAttackAnim() {
    PlayOneShot(kShootTrack, shoot);
    PlayOneShot(kAimTrack, aim);
}

// Shares the shoot track, so a skill and a shot replace each other, while an aim on its own track
// plays on.
void ModelStates::PlaySkillAnim() { PlayOneShot(kShootTrack, skill); }

void ModelStates::PlayGrenadeAnim() { PlayOneShot(kGrenadeTrack, grenade); }

void ModelStates::PlayGetHitAnim() { PlayOneShot(kGetHitTrack, getHit); }

} // namespace game
