#include "gameplay/hero/weapons/CharacterAK.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/weapons/ShotMath.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterAK, [](eng::Fields<CharacterAK>& f) {
    Character::ReflectCharacter(f);
    f("bulletSpeed", &CharacterAK::bulletSpeed);
    f("spdBuffFX", &CharacterAK::spdBuffFX);
});

namespace {
// The skill halves the time between shots.
constexpr float kRapidFireFactor = 0.5f;
} // namespace

void CharacterAK::Start() {
    Character::Start();
    objectPooler = GetComponent<ObjectPooler>();
    originShootRate = shootRate;
}

void CharacterAK::Update() {
    Character::Update();
    if (buffTimer > 0) {
        buffTimer -= eng::Time::deltaTime();
        shootRate = originShootRate * kRapidFireFactor;
    } else {
        shootRate = originShootRate;
    }
}

void CharacterAK::Attack() {
    // While the skill runs the shot is free: one back now, one taken by the base right after.
    if (CommonShot(objectPooler.Get(), "Pistol", Dmg(), bulletSpeed, dir) && buffTimer > 0)
        SetAmmoInMag(AmmoInMag() + 1);
}

void CharacterAK::Skill() {
    AudioManager::Instance().PlaySound2D("Buff");
    eng::ParticleSystem* fx = spdBuffFX.Get();
    shot::ShowAndPlay(fx);
    if (fx) shot::HideAfter(&fx->gameObject(), skillFactor, this);
    buffTimer = skillFactor;
}

} // namespace game
