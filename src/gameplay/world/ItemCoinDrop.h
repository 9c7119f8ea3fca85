#pragma once
// The coin a dying enemy drops: it flies to the hero at once. It is only for show; the kill has paid its
// gold already.
#include "gameplay/world/Collectible.h"

namespace game {

class ItemCoinDrop : public Collectible {
    ENG_COMPONENT(ItemCoinDrop)
public:
    void Start() override;
    void OnEnable() override;

private:
    void AimAtHero();
};

} // namespace game
