/*
 * Fires the common shot and doubles its damage while the skill's timer runs, so a Dmg() of 15
 * leaves as 30. The damage is fixed at launch: a bullet already in flight keeps its value when the
 * boost starts or ends.
 */
#include "gameplay/hero/weapons/CharacterDually.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/weapons/ShotMath.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterDually, [](eng::Fields<CharacterDually>& f) {
    Character::ReflectCharacter(f);
    f("bulletSpeed", &CharacterDually::bulletSpeed);
    f("dmgFX", &CharacterDually::dmgFX);
});

namespace {
constexpr int kBoostFactor = 2;
} // namespace

void CharacterDually::Start() {
    Character::Start();
    objectPooler = GetComponent<ObjectPooler>();
}

void CharacterDually::Update() {
    Character::Update();
    // Counted down after the base update, so a shot fired inside it still sees this frame's boost.
    if (buffTimer > 0) buffTimer -= eng::Time::deltaTime();
}

void CharacterDually::Attack() {
    CommonShot(objectPooler.Get(), "Pistol", buffTimer > 0 ? Dmg() * kBoostFactor : Dmg(), bulletSpeed, dir);
}

void CharacterDually::Skill() {
    AudioManager::Instance().PlaySound2D("Buff");
    buffTimer = skillFactor;
    eng::ParticleSystem* fx = dmgFX.Get();
    shot::ShowAndPlay(fx);
    if (fx) shot::HideAfter(&fx->gameObject(), skillFactor, this);
}

} // namespace game
