/*
 * Runs a break cycle as a chain of delayed calls: a hero standing on top starts the shaking, Break
 * switches the object off, and Respawn brings it back once the space is free. The shaking flag
 * covers the whole cycle, from the contact that starts it until Respawn has reactivated the
 * object, so a second cycle cannot start inside the first.
 */
#include "gameplay/world/BrokenPlatform.h"

#include "core/audio/AudioManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(BrokenPlatform, [](eng::Fields<BrokenPlatform>& f) {
    f("breakDelay", &BrokenPlatform::breakDelay, 0.0f, 600.0f);
    f("respawnDelay", &BrokenPlatform::respawnDelay, 0.0f, 600.0f);
    f("breakEffect", &BrokenPlatform::breakEffect);
    f("breakDropEffect", &BrokenPlatform::breakDropEffect);
    f("respawnEffect", &BrokenPlatform::respawnEffect);
    f("sprites", &BrokenPlatform::sprites);
});

namespace {

void SetRate(eng::ParticleSystem* fx, float rate) {
    if (!fx) return;
    // A zero rate does not stop the system, so dust already in the air can settle.
    fx->emission.rateOverTime = rate;
    if (rate > 0 && !fx->isPlaying()) fx->Play();
}

void Detach(eng::ParticleSystem* fx) {
    if (fx) fx->transform().SetParent(nullptr, true);
}

// Game-time delayed call that ends with `owner`.
void After(float seconds, const eng::Object* owner, std::function<void()> call) {
    eng::Tween delayed = eng::Tween::DelayedCall(seconds, std::move(call), false);
    delayed.SetTarget(owner);
}

} // namespace

void BrokenPlatform::Start() {
    SetRate(breakDropEffect.Get(), 0);
    SetRate(respawnEffect.Get(), 0);
    // The break's effects stay in the world while the platform is away.
    Detach(breakEffect.Get());
    Detach(breakDropEffect.Get());
}

void BrokenPlatform::OnCollisionStay2D(eng::Collision& collision) {
    // This arrives repeatedly while contact lasts, so the flag lets the first valid one through
    // and drops the rest. A hero who touches the side first can still set it off after getting on
    // top.
    if (shaking || !collision.collider || !collision.collider->CompareTag("Player")) return;
    const PlayerStats* stats = collision.collider->GetComponentInParent<PlayerStats>();
    // Only standing on top breaks it; jumping up through it from below does not.
    if (!stats || !stats->Grounded()) return;
    if (collision.collider->transform().position().y <= transform().position().y) return;
    shaking = true;
    SetRate(breakDropEffect.Get(), kDustRate);
    AudioManager::Instance().PlaySound2D("Rock_fall", kSoundVolume);
    if (eng::GameObject* pictures = sprites.Get())
        for (eng::Transform* child : pictures->transform().children())
            eng::Tween::ShakeRotation(*child, breakDelay, {0, 0, 3}, 30, 10, false);
    After(breakDelay, this, [this] { Break(); });
}

void BrokenPlatform::Break() {
    SetRate(breakDropEffect.Get(), 0);
    if (eng::ParticleSystem* fx = breakEffect.Get()) fx->Play();
    gameObject().SetActive(false);
    if (transform().childCount() > 0) transform().GetChild(0)->SetRotation(eng::Quaternion::Identity());
    AudioManager::Instance().PlaySound2D("Rock_explode", kSoundVolume);
    // A coroutine would end when the object is disabled; this delayed call is bound to the
    // component and still brings the platform back.
    After(respawnDelay, this, [this] { Respawn(); });
}

void BrokenPlatform::Respawn() {
    // Coming back around a hero would shut the hero inside it.
    if (HeroInTheWay()) {
        After(kRespawnRetrySeconds, this, [this] { Respawn(); });
        return;
    }
    eng::ParticleSystem* dust = respawnEffect.Get();
    SetRate(dust, kDustRate);
    // Zeroed after the overlap test, which needs the full scale, and before activation, so the
    // platform does not flash up at full size.
    transform().SetLocalScale({0, 0, 0});
    gameObject().SetActive(true);
    shaking = false;
    eng::Handle<eng::ParticleSystem> dustHandle(dust);
    eng::Tween::Scale(transform(), 1.0f, kGrowSeconds).OnComplete([dustHandle] { SetRate(dustHandle.Get(), 0); });
}

bool BrokenPlatform::HeroInTheWay() const {
    const auto* box = GetComponent<eng::BoxCollider2D>();
    if (!box) return false;
    const eng::Vector3 scale = transform().lossyScale();
    const eng::Vector3 centre = transform().TransformPoint({box->offset().x, box->offset().y, 0});
    // Absolute scale keeps a mirrored platform's size positive: a 2 by 0.5 box at scale (-1.5, 1)
    // tests 3 by 0.5.
    const eng::Vector2 size{box->size().x * std::abs(scale.x), box->size().y * std::abs(scale.y)};
    // A cast of zero length is a plain overlap test at the platform's place.
    for (const eng::RaycastHit2D& hit : eng::Physics2D::BoxCastAll({centre.x, centre.y}, size, 0, {0, 1}, 0))
        if (hit.collider && hit.collider->CompareTag("Player") && !hit.collider->isTrigger()) return true;
    return false;
}

} // namespace game
