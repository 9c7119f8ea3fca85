/*
 * Launches a fan of pooled pellets per attack, and heals the hero on the skill. Start must run
 * first, since it finds the pool.
 */
#include "gameplay/hero/weapons/CharacterShotgun.h"

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/weapons/ShotMath.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterShotgun, [](eng::Fields<CharacterShotgun>& f) {
    Character::ReflectCharacter(f);
    f("bulletSpeed", &CharacterShotgun::bulletSpeed);
    f("healFX", &CharacterShotgun::healFX);
});

void CharacterShotgun::Start() {
    Character::Start();
    objectPooler = GetComponent<ObjectPooler>();
}

void CharacterShotgun::Attack() {
    // With recoil 5 the pellets leave at -5, 0 and 5 degrees. A pellet the pool cannot supply is
    // skipped, but its sound still plays.
    for (int k = -1; k <= 1; ++k) {
        AudioManager::Instance().PlaySound2D("Pistol");
        ObjectPooler* pool = objectPooler.Get();
        eng::GameObject* pellet = pool ? pool->GetPooledObject("PlayerBullet") : nullptr;
        if (!pellet) continue;
        // The pellets keep the range as it is, fraction and all.
        LaunchBullet(*pellet, Dmg(), shootRange, recoil * static_cast<float>(k), bulletSpeed, dir);
    }
}

void CharacterShotgun::Skill() {
    AudioManager::Instance().PlaySound2D("Buff");
    shot::ShowAndPlay(healFX.Get());
    PlayerStats* stats = playerStats.Get();
    // The heal is cut to whole HP: 25 percent of a maximum of 150 is 37.5, which heals 37.
    if (!stats) return;
    // skillFactor is a percentage of the maximum HP.
    stats->Heal(static_cast<int>(skillFactor / 100.0f * static_cast<float>(stats->MaxHP())));
}

} // namespace game
