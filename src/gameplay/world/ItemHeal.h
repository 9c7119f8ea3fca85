#pragma once
// A heal pickup: on arrival the hero heals a fraction of its maximum HP.
#include "gameplay/world/Collectible.h"

namespace game {

class ItemHeal : public Collectible {
    ENG_COMPONENT(ItemHeal)
public:
    float healPercentage = 0; // editor: a fraction of the maximum HP

    void OnCollected() override;
};

} // namespace game
