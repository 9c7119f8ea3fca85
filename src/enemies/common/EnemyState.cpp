/*
 * Turns the state an enemy asks for into skeleton animation and tells the enemy when its blow
 * lands. Start binds the skeleton, its event listener and the aim bone; after that Update starts a
 * body animation whenever bodyState differs from the last one shown. PlayAttackAnim raises
 * attacking, which halts Update until StopAttackAnim lowers it, so whoever starts an attack must
 * also end it. Meanwhile the skeleton's events reach HandleEvent, which runs AttackAction at the
 * damage event.
 */
#include "enemies/common/EnemyState.h"

#include <algorithm>

#include "enemies/common/EnemyBase.h"
#include "engine/core/Log.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyState, [](eng::Fields<EnemyState>& f) { EnemyState::ReflectState(f); });

// ---------------------------------------------------------------- the attack action

void EnemyState::Action::Remove(const void* key) {
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [key](const Call& c) { return c.key == key; }),
                 calls_.end());
}

// A call removed by an earlier one in the same pass still runs, because the copy holds it; calls
// added meanwhile wait for the next Invoke.
void EnemyState::Action::Invoke() const {
    // A call may remove itself (its enemy dies of what it does); work on a copy.
    const std::vector<Call> calls = calls_;
    for (const Call& c : calls) c.fn();
}

// ---------------------------------------------------------------- lookups

eng::SkeletonAnimation* EnemyState::Skeleton() const {
    if (eng::SkeletonAnimation* s = skeletalAnimation.Get()) return s;
    return GetComponentInChildren<eng::SkeletonAnimation>(true);
}

eng::AnimationState* EnemyState::State() const {
    eng::SkeletonAnimation* s = Skeleton();
    if (!s) return nullptr;
    if (!s->valid()) s->Initialize(false);
    return s->state();
}

// The index stays -1 until Start has looked the name up. The pointer leads into the skeleton's
// bone list, so fetch it anew for each use instead of keeping it.
eng::Bone* EnemyState::bone() const {
    eng::SkeletonAnimation* s = Skeleton();
    if (!s || !s->skeleton() || boneIndex_ < 0) return nullptr;
    auto& bones = s->skeleton()->bones();
    return boneIndex_ < static_cast<int>(bones.size()) ? &bones[static_cast<size_t>(boneIndex_)] : nullptr;
}

// ---------------------------------------------------------------- first run, frame, end

void EnemyState::Start() {
    eng::SkeletonAnimation* s = Skeleton();
    if (!s) {
        eng::Log::Error("Enemy {}: no skeleton to animate", gameObject().name());
        return;
    }
    // OnDestroy reaches the skeleton through this handle alone, without the search in the
    // children, so it must hold the one the listener is added to.
    skeletalAnimation = s;
    if (!s->valid()) s->Initialize(false);
    if (eng::AnimationState* state = s->state()) {
        eventListener_ = state->AddEventListener(
            [this](eng::TrackEntry& track, const eng::AnimationEvent& e) { HandleEvent(track, e); });
    }
    // Without the event the enemy never deals damage; the designer hears of it once.
    eventData = s->FindEvent(dealDmgEvent);
    if (!eventData && !dealDmgEvent.empty())
        eng::Log::Warning("Enemy {}: the skeleton has no event \"{}\"", gameObject().name(), dealDmgEvent);
    enemyBase = GetComponent<EnemyBase>();
    if (const eng::SkeletonData* data = s->skeletonData()) boneIndex_ = data->FindBoneIndex(boneName);
}

void EnemyState::Update() {
    if (attacking) return;
    // Both fields begin as Intro, so no body animation starts here until another state is asked
    // for.
    if (bodyState != previousViewState) PlayNewStableAnimation();
    if (bodyState == EnemyStates::Dead) LieDown();
    if (aim) {
        GameManager* level = GameManager::Instance.Get();
        if (eng::GameObject* hero = level ? level->player.Get() : nullptr) AimBoneAt(hero->transform().position());
    }
    previousViewState = bodyState;
}

void EnemyState::OnDestroy() {
    // The listener captures this component, so it must not outlive it; 0 means none was added.
    if (!eventListener_) return;
    if (eng::SkeletonAnimation* s = skeletalAnimation.Get())
        if (eng::AnimationState* state = s->state()) state->RemoveListener(eventListener_);
    eventListener_ = 0;
}

void EnemyState::AimBoneAt(eng::Vector3 world) {
    eng::SkeletonAnimation* s = Skeleton();
    eng::Bone* b = bone();
    if (!s || !b) return;
    // The bone lies inside the skeleton's own scale, so a mirrored skeleton needs a mirrored x:
    // with scaleX -1, a point at local x 3 gives the bone x -3.
    const eng::Vector3 local = s->transform().InverseTransformPoint(world);
    b->SetLocalPosition({local.x * s->skeleton()->scaleX, local.y * s->skeleton()->scaleY});
}

void EnemyState::LieDown() {
    eng::SkeletonAnimation* s = Skeleton();
    eng::AnimationState* state = s ? s->state() : nullptr;
    if (!state || !s->skeleton() || s->skeleton()->bones().empty()) return;
    const eng::TrackEntryPtr body = state->GetCurrent(kBodyTrack);
    if (!body || !body->animation() || body->animation()->name != dead.name) return;
    const float length = body->animation()->duration;
    // Clamping holds the figure down once the track has run past the end, and a length of 0 lands
    // it at once. Halfway through, t is 0.5 and the angle is -90 * 0.25 = -22.5 degrees.
    const float t = length > 0 ? std::clamp(body->trackTime() / length, 0.0f, 1.0f) : 1.0f;
    // Slow to start, quick to land, as a body falls.
    s->skeleton()->bones().front().rotation = kFallAngle * t * t;
}

// ---------------------------------------------------------------- animations

void EnemyState::HandleEvent(eng::TrackEntry& track, const eng::AnimationEvent& e) {
    (void)track;
    // Events match by definition, not by name, and on whichever track they fire; while eventData
    // is null none does.
    if (eventData && e.data == eventData && !AttackAction.empty()) AttackAction.Invoke();
}

void EnemyState::PlayNewStableAnimation() {
    eng::AnimationState* state = State();
    if (!state) return;
    switch (bodyState) {
    case EnemyStates::Dead: state->SetAnimation(kBodyTrack, dead.name, false); break;
    case EnemyStates::Running: state->SetAnimation(kBodyTrack, run.name, true); break;
    default: state->SetAnimation(kBodyTrack, idle.name, true); break;
    }
}

eng::TrackEntryPtr EnemyState::PlayOneShot(int track, const eng::AnimationRef& animation, float fadeDelay) {
    eng::AnimationState* state = State();
    if (!state) return nullptr;
    eng::TrackEntryPtr entry = state->SetAnimation(track, animation.name, false);
    if (!entry) return nullptr;
    entry->attachmentThreshold = 1;
    // No mix in: the one-shot shows at full strength from its first frame.
    entry->mixDuration = 0;
    if (eng::TrackEntryPtr fade = state->AddEmptyAnimation(track, kFadeOutMix, fadeDelay))
        fade->attachmentThreshold = 1;
    return entry;
}

void EnemyState::PlayAttackAnim() {
    attacking = true;
    // The damage event fires even while the attack is mixing out.
    if (eng::TrackEntryPtr entry = PlayOneShot(kAttackTrack, attack, 0)) entry->eventThreshold = 1;
    if (aim) PlayOneShot(kAimTrack, aim, kFadeOutDelay);
}

// Leaves attacking alone, so a flinch plays over an attack without ending it.
void EnemyState::PlayGetHitAnim() { PlayOneShot(kGetHitTrack, getHit, kFadeOutDelay); }

void EnemyState::StopAttackAnim() {
    attacking = false;
    PlayNewStableAnimation();
}

float EnemyState::GetAttackDuration() {
    eng::SkeletonAnimation* s = Skeleton();
    if (!s) return 0;
    if (!s->valid()) s->Initialize(false);
    return s->AnimationDuration(attack);
}

} // namespace game
