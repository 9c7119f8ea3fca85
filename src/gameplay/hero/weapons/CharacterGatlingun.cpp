/*
 * Fires the common shot and runs a timed enrage. Skill only sets enrageTimer; Update counts it
 * down and passes the resulting state to the hero's stats and the shield effect each frame.
 */
#include "gameplay/hero/weapons/CharacterGatlingun.h"

#include "core/pool/ObjectPooler.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterGatlingun, [](eng::Fields<CharacterGatlingun>& f) {
    Character::ReflectCharacter(f);
    f("bulletSpeed", &CharacterGatlingun::bulletSpeed);
    f("shieldFX", &CharacterGatlingun::shieldFX);
    f("shakeProfile", &CharacterGatlingun::shakeProfile);
});

void CharacterGatlingun::Start() {
    Character::Start();
    objectPooler = GetComponent<ObjectPooler>();
    originShootRate = shootRate;
}

void CharacterGatlingun::Update() {
    Character::Update();
    // Read before the countdown, so the frame that uses up the timer still counts as enraged and
    // the next one ends it.
    const bool enraged = enrageTimer > 0;
    if (enraged) enrageTimer -= eng::Time::deltaTime();
    if (PlayerStats* stats = playerStats.Get()) stats->SetEnrage(enraged);
    if (eng::ParticleSystem* fx = shieldFX.Get()) {
        // Acting only when the state changes keeps the effect from restarting every frame.
        if (enraged && !fx->gameObject().activeSelf()) {
            fx->gameObject().SetActive(true);
            fx->Play();
        } else if (!enraged && fx->gameObject().activeSelf()) {
            fx->gameObject().SetActive(false);
        }
    }
}

void CharacterGatlingun::Attack() {
    if (!CommonShot(objectPooler.Get(), "Pistol", Dmg(), bulletSpeed, dir)) return;
    if (GameManager* level = GameManager::Instance.Get()) level->PlayCameraShake(shakeProfile);
}

// The time is set, not added, so a repeated use restarts the enrage.
void CharacterGatlingun::Skill() { enrageTimer = skillFactor; }

} // namespace game
