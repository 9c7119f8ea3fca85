/*
 * Plays a hand's poses: a looping idle while it lives, a one-shot attack on a track of its own,
 * and the death pose, after which its body leaves the physics.
 */
#include "enemies/bosses/cyborg/CyborgHandState.h"

#include "engine/physics/Rigidbody2D.h"

namespace game {

ENG_REGISTER_COMPONENT(CyborgHandState, [](eng::Fields<CyborgHandState>& f) {
    BossState::ReflectBossState(f);
    f("attack1", &CyborgHandState::attack1);
    f("attack2", &CyborgHandState::attack2);
});

void CyborgHandState::PlayNewStableAnimation() {
    // Every state but Dead shows the idle, running included.
    if (bodyState != EnemyStates::Dead) {
        SetAnimation(idle, true);
        return;
    }
    StartCoroutine(SetDeadAnimation());
    SetAnimation(dead, false);
    if (moveOuttro) run = moveOuttro;
}

void CyborgHandState::PlayAttackAnim() {
    eng::AnimationState* state = State();
    if (!state) return;
    if (eng::TrackEntryPtr entry = state->SetAnimation(kAttackTrack, currentAtkAnim.name, false)) {
        entry->attachmentThreshold = 1;
        entry->eventThreshold = 1;
        // Starts the attack at full strength, with no blend from the pose before it.
        entry->mixDuration = 0;
    }
    // Queued behind the attack, it fades the track out so the stable pose shows again.
    if (eng::TrackEntryPtr fade = state->AddEmptyAnimation(kAttackTrack, kFadeOutMix, 0))
        fade->attachmentThreshold = 1;
}

eng::Routine CyborgHandState::SetDeadAnimation() {
    SetAnimation(dead, true);
    co_await eng::NextFrame();
    if (auto* body = GetComponent<eng::Rigidbody2D>()) body->SetSimulated(false);
}

} // namespace game
