/*
 * Applies the charged shot's hit and recalls the shot by distance. BossFlower::FirstSkill fills in
 * damage and debuff values and gives it its speed; a trigger contact then spends them on the hero
 * without switching the shot off.
 */
#include "enemies/bosses/flower/FlowerToxicSmoke.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/CharacterDebuffController.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(FlowerToxicSmoke, [](eng::Fields<FlowerToxicSmoke>& f) { BossBullet::ReflectBossBullet(f); });

void FlowerToxicSmoke::OnTriggerEnter2D(eng::Collider& other) {
    if (!gameObject().activeInHierarchy()) return;
    const eng::Vector3 p = transform().position();
    // Plays for whatever was touched, before the hero test, at the point of the other collider
    // nearest the shot.
    if (eng::ParticleSystem* fx = bulletExplode.Get()) {
        const eng::Vector2 at = other.ClosestPoint({p.x, p.y});
        fx->transform().SetPosition({at.x, at.y, 0});
        fx->Play();
    }
    if (!other.CompareTag("Player")) return;
    auto* stats = other.GetComponentInParent<PlayerStats>();
    if (!stats) return;
    stats->GetHit(p, dmg, kKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
    // With no effect type the shot still does its direct damage but leaves no debuff.
    if (effectType == EffectType::None) return;
    debuffController = stats->m_DebuffController;
    if (CharacterDebuffController* debuffs = debuffController.Get())
        debuffs->ActivateDebuff(effectType, toxicDuration, toxicDmg, kToxicInterval, toxicSlowDuration, toxicSlowRate);
}

void FlowerToxicSmoke::Update() {
    const eng::Camera* cam = eng::Camera::main();
    // With no main camera there is nothing to measure from, so the shot flies on.
    if (!cam) return;
    const eng::Vector3 p = transform().position();
    const eng::Vector3 c = cam->transform().position();
    if (eng::Vector2::Distance({p.x, p.y}, {c.x, c.y}) > kRecallDistance) gameObject().SetActive(false);
}

} // namespace game
