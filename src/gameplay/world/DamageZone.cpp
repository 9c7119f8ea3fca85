/*
 * Start fixes the damage for the current level and remembers the respawn position;
 * OnTriggerEnter2D then applies both to a hero who enters. An entry first passes a filter for
 * repeats, then come the checkpoint, the damage and the jump reset, in that order.
 */
#include "gameplay/world/DamageZone.h"

#include "core/profile/Config.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(DamageZone, [](eng::Fields<DamageZone>& f) {
    f("baseDmg", &DamageZone::baseDmg, 0, 1000000);
    f("knockbackForce", &DamageZone::knockbackForce);
    f("knockupForce", &DamageZone::knockupForce);
    f("resetJumpCount", &DamageZone::resetJumpCount);
    f("boxDamageZone", &DamageZone::boxDamageZone);
    f("boxCheckTrap", &DamageZone::boxCheckTrap);
    f("respawnPoint", &DamageZone::respawnPoint);
    f("trapType", &DamageZone::trapType);
});

namespace {

// A tenth of `value` to the nearest whole number, a half going to the even neighbour.
int RoundedTenth(int value) {
    // 25 gives 2 with rest 5 and stays 2, as 2 is even; 35 gives 3 and becomes 4; 26 becomes 3.
    int tenth = value / 10;
    const int rest = value % 10;
    if (rest > 5 || (rest == 5 && tenth % 2 != 0)) ++tenth;
    return tenth;
}

} // namespace

// Growth compounds: 100 over two steps goes to 110, then 121. A base from 0 to 5 does not grow,
// since its tenth rounds to 0.
int DamageZone::GrownDamage(int base, int steps) {
    int grown = base;
    for (int i = 0; i < steps; ++i) grown += RoundedTenth(grown);
    return grown;
}

void DamageZone::Start() {
    dmg = GrownDamage(baseDmg, Config::CalculateCurrentLevel() / kLevelsPerGrowth);
    if (eng::GameObject* point = respawnPoint.Get()) respawnPos = point->transform().position();
    if (eng::BoxCollider2D* check = boxCheckTrap.Get())
        if (const eng::BoxCollider2D* box = boxDamageZone.Get()) check->SetSize({box->size().x, check->size().y});
}

void DamageZone::OnTriggerEnter2D(eng::Collider& other) {
    if (!other.CompareTag("Player")) return;
    PlayerStats* stats = other.GetComponentInParent<PlayerStats>();
    // A hero with several tagged colliders can enter more than once at the same moment; matching
    // hero, frame and time drop the repeats, while a later entry hurts again.
    if (stats && lastHit_.Get() == stats && lastHitFrame_ == eng::Time::frameCount() &&
        lastHitTime_ == eng::Time::time())
        return;
    lastHit_ = stats;
    lastHitFrame_ = eng::Time::frameCount();
    lastHitTime_ = eng::Time::time();
    const bool ownRespawn = static_cast<bool>(respawnPoint);
    // The checkpoint is set before GetHit, so the hit already finds this zone's point in place.
    if (ownRespawn)
        if (GameManager* level = GameManager::Instance.Get()) level->checkpointPos = respawnPos;
    if (stats)
        stats->GetHit(transform().position(), dmg, knockbackForce, knockupForce, ownRespawn, trapType);
    if (resetJumpCount)
        if (PlayerJump* jump = other.GetComponentInParent<PlayerJump>()) jump->ResetJumpCount();
}

} // namespace game
