#include "gameplay/hero/weapons/CharacterFlameThrower.h"

#include <array>
#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/common/ITakeDamage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/projectiles/Bullet.h"
#include "gameplay/hero/weapons/ShotMath.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterFlameThrower, [](eng::Fields<CharacterFlameThrower>& f) {
    Character::ReflectCharacter(f);
    f("flameFX", &CharacterFlameThrower::flameFX);
    f("attackCastDistance", &CharacterFlameThrower::attackCastDistance);
    f("attackCastSize", &CharacterFlameThrower::attackCastSize);
    f("attackMask", &CharacterFlameThrower::attackMask);
    f("throwForce", &CharacterFlameThrower::throwForce);
});

namespace {

// The flame effect points along its forward axis once turned about y by this much.
constexpr float kFlameYaw = 90;

// The signed angle in degrees from `from` to `to`, counter-clockwise positive.
float SignedAngle(eng::Vector2 from, eng::Vector2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, eng::Vector2::Dot(from, to)) * eng::kRad2Deg;
}

} // namespace

void CharacterFlameThrower::Start() {
    Character::Start();
    onButtonUpAttack_ = EventCallback::Bind(this, &CharacterFlameThrower::OnButtonUpAttackEvent);
    EventDispatcher::Instance().RegisterListener(EventID::OnButtonUpAttack, onButtonUpAttack_);
    listening_ = true;
    // Module 0 is the effect's own; module i is that of its child i - 1.
    emissionModules.clear();
    originEmissionRates.clear();
    if (eng::ParticleSystem* fx = flameFX.Get()) {
        emissionModules.emplace_back(fx);
        for (eng::Transform* child : fx->transform().children())
            emissionModules.emplace_back(child->gameObject().GetComponent<eng::ParticleSystem>());
    }
    for (const auto& module : emissionModules) {
        eng::ParticleSystem* ps = module.Get();
        originEmissionRates.push_back(ps ? ps->emission.rateOverTime : 0.0f);
    }
    SetFlames(false);
    objectPooler = GetComponent<ObjectPooler>();
}

void CharacterFlameThrower::OnDestroy() {
    Character::OnDestroy();
    if (!listening_) return;
    listening_ = false;
    if (EventDispatcher* bus = EventDispatcher::TryInstance())
        bus->RemoveListener(EventID::OnButtonUpAttack, onButtonUpAttack_);
}

void CharacterFlameThrower::Update() {
    Character::Update();
    // No release comes when the magazine runs dry or the hero loses control (death, the win), so the
    // flames go out then too instead of burning on through the reload.
    if (ammoInMag <= 0 || HeroInputLocked(playerStats.Get())) SetFlames(false);
}

void CharacterFlameThrower::SetFlames(bool on) {
    for (size_t i = 0; i < emissionModules.size(); ++i)
        if (eng::ParticleSystem* ps = emissionModules[i].Get())
            ps->emission.rateOverTime = on ? originEmissionRates[i] : 0.0f;
}

void CharacterFlameThrower::Attack() {
    AudioManager::Instance().PlaySound2D("Flamethrower");
    const eng::Vector3 from = SpawnPosition();
    eng::ParticleSystem* fx = flameFX.Get();
    if (fx) fx->transform().SetPosition(from);
    SetFlames(true);
    // No spread.
    dir = BaseDirection();
    // Pitch is the angle off the x axis, negative upward.
    const eng::Vector2 flat{dir.x, dir.y};
    const float toX = std::acos(eng::Clamp(shot::DirectionOf(dir).x, -1.0f, 1.0f)) * eng::kRad2Deg;
    if (fx) fx->transform().SetEulerAngles({dir.y > 0 ? -toX : toX, kFlameYaw, 0});
    // A box turned by 180 degrees is the same box, so measuring from the back of the gun is fine.
    const eng::Vector3 right = transform().right();
    const float angle = SignedAngle({-right.x, -right.y}, flat);
    std::array<eng::RaycastHit2D, kMaxFlameHits> hits{};
    eng::Physics2D::BoxCastNonAlloc({from.x, from.y}, attackCastSize, angle, flat, hits, attackCastDistance,
                                    attackMask);
    // Once per collider in the box; only enemies burn.
    if (!hits[0].collider) return;
    std::array<eng::Handle<eng::Collider>, kMaxFlameHits> held;
    for (size_t i = 0; i < hits.size(); ++i) held[i] = hits[i].collider;
    for (const auto& h : held) {
        eng::Collider* c = h.Get();
        if (!c || !c->gameObject().CompareTag("Enemy")) continue;
        if (ITakeDamage* receiver = ReceiverOf(*c)) receiver->TakeDmg(Dmg(), 1, false);
    }
}

void CharacterFlameThrower::Skill() {
    ObjectPooler* pool = objectPooler.Get();
    eng::GameObject* bomb = pool ? pool->GetPooledObject("PlayerSpecialBullet") : nullptr;
    if (!bomb) return;
    AudioManager::Instance().PlaySound2D("Jump");
    if (Bullet* b = bomb->GetComponent<Bullet>()) b->dmg = static_cast<int>(skillFactor);
    bomb->transform().SetPosition(SpawnPosition());
    bomb->SetActive(true);
    auto* body = bomb->GetComponent<eng::Rigidbody2D>();
    if (!body) return;
    body->SetVelocity(eng::Vector2::Zero());
    // Forward and up: 45 degrees when the hero faces level.
    dir = transform().right();
    body->AddForce((eng::Vector2{dir.x, dir.y} + eng::Vector2{0, 1}).Normalized() * throwForce,
                   eng::ForceMode2D::Impulse);
}

} // namespace game
