/*
 * On collection, looks for the hero's stats on the collector or its parents and heals through
 * them; without either, nothing happens.
 */
#include "gameplay/world/ItemHeal.h"

#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(ItemHeal, [](eng::Fields<ItemHeal>& f) {
    Collectible::ReflectCollectible(f);
    f("healPercentage", &ItemHeal::healPercentage);
});

void ItemHeal::OnCollected() {
    eng::Transform* to = collector();
    if (!to) return;
    if (auto* stats = to->gameObject().GetComponentInParent<PlayerStats>()) stats->Heal(healPercentage);
}

} // namespace game
