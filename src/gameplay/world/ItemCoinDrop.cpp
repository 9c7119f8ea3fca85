/*
 * Sets the collector to the level's current player, or to null without a level, at start and again
 * on every enabling.
 */
#include "gameplay/world/ItemCoinDrop.h"

#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(ItemCoinDrop, [](eng::Fields<ItemCoinDrop>& f) { Collectible::ReflectCollectible(f); });

void ItemCoinDrop::AimAtHero() {
    GameManager* level = GameManager::Instance.Get();
    collector_ = level ? level->player.Get() : nullptr;
}

void ItemCoinDrop::Start() {
    Collectible::Start();
    AimAtHero();
}

void ItemCoinDrop::OnEnable() { AimAtHero(); }

} // namespace game
