/*
 * Keeps a list of what stands in the fire and burns it at intervals until the patch's time is up.
 * Trigger enter and exit maintain the list, OnEnable starts both clocks, and FixedUpdate, which
 * does not run the base step, reads them to burn or to deactivate the patch.
 */
#include "gameplay/hero/projectiles/MollyFire.h"

#include <algorithm>

#include "enemies/common/ITakeDamage.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

ENG_REGISTER_COMPONENT(MollyFire, [](eng::Fields<MollyFire>& f) {
    Bullet::ReflectBullet(f);
    f("duration", &MollyFire::duration);
});

namespace {
float Now() { return static_cast<float>(eng::Time::time()); }
} // namespace

void MollyFire::Start() {
    DetachEffect();
    enemies.clear();
}

void MollyFire::OnEnable() { startTime = lastDealDmg = Now(); }

void MollyFire::FixedUpdate() {
    const float now = Now();
    if (now - startTime > duration) {
        enemies.clear();
        Deactivate();
        return;
    }
    if (!(now - lastDealDmg > kTickInterval)) return;
    // Counted from the burn just made, not from a fixed grid, so a late step delays the later
    // burns too.
    lastDealDmg = now;
    // A burn may destroy what it burns, and with it the list may change: go by index, one handle at a time.
    for (size_t i = 0; i < enemies.size(); ++i) {
        const eng::Handle<eng::GameObject> entry = enemies[i];
        if (ITakeDamage* receiver = ITakeDamage::Find(entry.Get())) receiver->TakeDmg(dmg, 0, false);
    }
}

void MollyFire::OnTriggerEnter2D(eng::Collider& other) {
    if (!IsEnemyOrDestroyable(other)) return;
    if (ReceiverOf(other)) enemies.emplace_back(&other.gameObject());
}

void MollyFire::OnTriggerExit2D(eng::Collider& other) {
    if (!IsEnemyOrDestroyable(other)) return;
    const eng::GameObject* go = &other.gameObject();
    auto it = std::find_if(enemies.begin(), enemies.end(), [go](const auto& e) { return e.Get() == go; });
    // One entry goes per exit: an object with two colliders inside is listed twice, burns twice a
    // tick, and still burns once after one leaves.
    if (it != enemies.end()) enemies.erase(it);
}

} // namespace game
