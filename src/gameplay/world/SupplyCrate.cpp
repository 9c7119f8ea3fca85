/*
 * Each hit takes one off a counter, and the hit that brings it to zero plays the burst and opens
 * the crate. Opening hands the item list to a coroutine on the level controller, hides the crate
 * and destroys it. Becoming visible or invisible posts an event carrying the crate's transform.
 */
#include "gameplay/world/SupplyCrate.h"

#include "core/events/EventDispatcher.h"
#include "core/util/Random.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/HitFlash.h"

namespace game {

ENG_REGISTER_COMPONENT(SupplyCrate, [](eng::Fields<SupplyCrate>& f) {
    f("itemInCrate", &SupplyCrate::itemInCrate);
    f("openForce", &SupplyCrate::openForce);
    f("hitToOpen", &SupplyCrate::hitToOpen);
    f("openFX", &SupplyCrate::openFX);
});

void SupplyCrate::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    (void)_dmg;
    (void)_knockbackForce;
    (void)_grenade;
    hitToOpen -= 1;
    if (!opened) HitFlash::On(gameObject());
    // The opened flag stops a later hit from bursting the crate and dropping the items again.
    if (hitToOpen > 0 || opened) return;
    if (eng::ParticleSystem* fx = openFX.Get()) {
        // The burst stays in the world while the crate goes.
        fx->transform().SetParent(nullptr, true);
        fx->Play();
        eng::Engine::Get().Destroy(&fx->gameObject(), kEffectSeconds);
    }
    Open();
}

void SupplyCrate::Open() {
    opened = true;
    // Items, position and force are passed by value, since the crate is gone before the routine's
    // wait ends.
    if (GameManager* level = GameManager::Instance.Get())
        level->StartCoroutine(DropItems(itemInCrate, transform().position(), openForce));
    else eng::Log::Warning("Crate {}: no level to scatter its items", gameObject().name());
    // Switched off here so the crate stops blocking and showing whatever the timing of its
    // destruction.
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(false);
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(false);
    eng::Engine::Get().Destroy(&gameObject());
}

eng::Routine SupplyCrate::DropItems(std::vector<eng::PrefabRef> items, eng::Vector3 at, int force) {
    struct Dropped {
        // Held as a handle because an item may be destroyed during the wait.
        eng::Handle<eng::GameObject> object;
        int layer;
    };
    std::vector<Dropped> dropped;
    for (const eng::PrefabRef& item : items) {
        eng::GameObject* go = eng::SceneLoader::Instantiate(item.name, nullptr, at, eng::Quaternion::Identity());
        if (!go) continue;
        // The layer is remembered per item before the change below, as pickups may be made on
        // different layers.
        dropped.push_back({go, go->layer()});
        go->SetLayer(kFreshItemLayer);
        if (auto* body = go->GetComponent<eng::Rigidbody2D>()) {
            body->SetMass(kItemMass);
            body->SetBodyType(eng::RigidbodyType2D::Dynamic);
            body->SetGravityScale(kItemGravityScale);
            // Up by 1 and sideways by at most 0.5 before normalizing, so each item is thrown
            // within about 27 degrees of vertical with the same impulse.
            const eng::Vector2 direction = eng::Vector2{Random::Range(-0.5f, 0.5f), 1}.Normalized();
            body->AddForce(direction * static_cast<float>(force), eng::ForceMode2D::Impulse);
        }
    }
    co_await eng::WaitForSeconds(kFreshItemSeconds);
    // Back on the layer the item was made with.
    for (const Dropped& d : dropped)
        if (eng::GameObject* go = d.object.Get()) go->SetLayer(d.layer);
}

void SupplyCrate::OnBecameVisible() {
    EventDispatcher::Instance().PostEvent(EventID::TargetAppeared, EventPayload(&transform()));
}

void SupplyCrate::OnBecameInvisible() {
    // The dispatcher may be missing here, and then the event is skipped.
    if (EventDispatcher* bus = EventDispatcher::TryInstance())
        bus->PostEvent(EventID::TargetDisappeared, EventPayload(&transform()));
}

} // namespace game
