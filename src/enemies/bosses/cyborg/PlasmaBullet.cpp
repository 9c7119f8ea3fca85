/*
 * Runs the plasma bomb from release to its end, which comes by one of two paths. Update watches
 * the clock started in OnEnable and calls Explode once timeToExplode has passed;
 * OnCollisionEnter2D counts contacts and can end the bomb earlier. Both paths finish by switching
 * the object off, and OnEnable resets the clock, flag and count for the next use.
 */
#include "enemies/bosses/cyborg/PlasmaBullet.h"

#include <algorithm>
#include <cmath>

#include "core/util/Random.h"
#include "enemies/bosses/cyborg/PlasmaProjectile.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(PlasmaBullet, [](eng::Fields<PlasmaBullet>& f) {
    BossBullet::ReflectBossBullet(f);
    f("timeToExplode", &PlasmaBullet::timeToExplode);
    f("projectileCount", &PlasmaBullet::projectileCount);
    f("projectileDmg", &PlasmaBullet::projectileDmg);
});

void PlasmaBullet::OnEnable() {
    isExploded = false;
    startTime = static_cast<float>(eng::Time::time());
    if (auto* body = GetComponent<eng::Rigidbody2D>())
        body->AddTorque(Random::Range(-kSpinImpulse, kSpinImpulse), eng::ForceMode2D::Impulse);
    bouncedCount = 0;
}

void PlasmaBullet::Update() {
    if (!isExploded && static_cast<float>(eng::Time::time()) - startTime >= timeToExplode) Explode();
}

// With a count of zero the divisor is held at 1 and the loop never runs, so the bomb just
// disappears.
void PlasmaBullet::Explode() {
    // Whole degrees between fragments: a count that does not divide 360 leaves a wider gap at the end.
    const int step = 360 / std::max(projectileCount, 1);
    isExploded = true;
    const eng::Vector3 p = transform().position();
    ObjectPooler* pool = projectilePooler.Get();
    for (int i = 0; pool && i < projectileCount; ++i) {
        eng::GameObject* fragment = pool->GetPooledObject(kFragmentTag);
        if (!fragment) continue;
        fragment->SetActive(true);
        if (auto* shot = fragment->GetComponent<PlasmaProjectile>()) {
            shot->dmg = projectileDmg;
            shot->origin = {p.x, p.y};
        }
        fragment->transform().SetPosition(p);
        // With 8 fragments the step is 45 and the angles run from 0 to 315; with 7 it is 51, the
        // last flies at 306 and the closing gap is 54.
        const float angle = static_cast<float>(i * step) * eng::kDeg2Rad;
        if (auto* body = fragment->GetComponent<eng::Rigidbody2D>())
            body->SetVelocity({kFragmentSpeed * std::cos(angle), kFragmentSpeed * std::sin(angle)});
    }
    gameObject().SetActive(false);
}

void PlasmaBullet::OnCollisionEnter2D(eng::Collision& collision) {
    // A bomb that has already ended ignores a late contact, so it cannot burst or hurt twice.
    if (!gameObject().activeInHierarchy()) return;
    bouncedCount += 1;
    eng::Collider* other = collision.collider;
    const bool onHero = other && other->CompareTag("Player");
    // Contacts one and two with anything but the hero leave it bouncing; the hero ends it at any
    // count.
    if (!onHero && bouncedCount != kEndAtBounce) return;
    PlayExplodeFx();
    gameObject().SetActive(false);
    if (onHero)
        if (auto* stats = other->GetComponentInParent<PlayerStats>())
            stats->GetHit(transform().position(), dmg, kKnockback, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
}

} // namespace game
