/*
 * A pooled hazard that times itself from activation and switches itself off when its duration has
 * passed. Touches play the burst effect, while damage and burn pass through a flag that OnEnable
 * clears for the next use.
 */
#include "enemies/bosses/lizard/LizardFireLine.h"

#include "enemies/bosses/HeroDebuff.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "gameplay/hero/CharacterDebuffController.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(LizardFireLine, [](eng::Fields<LizardFireLine>& f) {
    BossBullet::ReflectBossBullet(f);
    f("Duration", &LizardFireLine::Duration);
    f("burnDmg", &LizardFireLine::burnDmg);
    f("burnDuration", &LizardFireLine::burnDuration);
});

void LizardFireLine::OnEnable() {
    isHitted = false;
    startTime = static_cast<float>(eng::Time::time());
}

void LizardFireLine::Update() {
    if (static_cast<float>(eng::Time::time()) - startTime > Duration) gameObject().SetActive(false);
}

void LizardFireLine::OnTriggerEnter2D(eng::Collider& other) {
    const eng::Vector3 p = transform().position();
    // This comes before the hit check, so the flames show on scenery and on later touches by the
    // hero too.
    if (eng::ParticleSystem* fx = bulletExplode.Get()) {
        const eng::Vector2 at = other.ClosestPoint({p.x, p.y});
        fx->transform().SetPosition({at.x, at.y, 0});
        fx->Play();
    }
    if (isHitted || !other.CompareTag("Player")) return;
    auto* stats = other.GetComponentInParent<PlayerStats>();
    if (!stats) return;
    // Set only after the stats are found, so a player collider without them does not use up the
    // single hit.
    isHitted = true;
    stats->GetHit(p, dmg, kKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
    if (effectType != EffectType::None)
        debuffController = PutDebuffOnHero(stats, effectType, burnDuration, burnDmg, kBurnInterval);
}

} // namespace game
