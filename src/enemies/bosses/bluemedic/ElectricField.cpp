/*
 * Steps the electric field through its life by its age since enabling: charging with the collider
 * off, live with it on, then inactive. The visibility of explodeFx doubles as the record that the
 * field has gone live, so there is no separate flag for it. OnEnable puts all of this back, along
 * with isFired, so the same object can be laid again.
 */
#include "enemies/bosses/bluemedic/ElectricField.h"

#include "core/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(ElectricField, [](eng::Fields<ElectricField>& f) {
    BossBullet::ReflectBossBullet(f);
    f("duration", &ElectricField::duration);
    f("chargeDuration", &ElectricField::chargeDuration);
    f("chargingFx", &ElectricField::chargingFx);
    f("explodeFx", &ElectricField::explodeFx);
});

namespace {
void Show(const eng::Handle<eng::GameObject>& fx, bool on) {
    if (eng::GameObject* go = fx.Get()) go->SetActive(on);
}
// Reads false for an unset handle too, so Update's switch to live happens just once only when
// explodeFx is assigned.
bool Shown(const eng::Handle<eng::GameObject>& fx) {
    const eng::GameObject* go = fx.Get();
    return go && go->activeSelf();
}
} // namespace

void ElectricField::OnEnable() {
    isFired = false;
    startTime = static_cast<float>(eng::Time::time());
    // Off until charged, so a hero standing in the charging field sets off no trigger.
    if (auto* box = GetComponent<eng::Collider>()) box->SetEnabled(false);
    Show(chargingFx, true);
    Show(explodeFx, false);
}

void ElectricField::Update() {
    const float age = static_cast<float>(eng::Time::time()) - startTime;
    // Charged: the field goes live.
    if (age >= chargeDuration && !Shown(explodeFx)) {
        Show(explodeFx, true);
        if (auto* box = GetComponent<eng::Collider>()) box->SetEnabled(true);
        transform().SetPosition(transform().position() + eng::Vector3{0, kLiveNudge, 0});
        Show(chargingFx, false);
    }
    // Spent: back to the pool.
    if (age >= duration) {
        // The duration includes the charge: with a charge of 1 second and a duration of 3, the
        // field is live for about 2.
        AudioManager::Instance().PlaySound2D("ElectricFieldExplode", 1);
        gameObject().SetActive(false);
    }
}

void ElectricField::OnTriggerEnter2D(eng::Collider& other) {
    if (isFired || !other.CompareTag("Player")) return;
    const eng::Vector3 p = transform().position();
    if (eng::ParticleSystem* fx = bulletExplode.Get()) {
        // Puts the effect on the hero's own collider, at its point nearest to the field's
        // position.
        const eng::Vector2 at = other.ClosestPoint({p.x, p.y});
        fx->transform().SetPosition({at.x, at.y, 0});
        fx->Play();
    }
    isFired = true;
    if (auto* stats = other.GetComponentInParent<PlayerStats>())
        stats->GetHit(p, dmg, kKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
}

} // namespace game
