#pragma once
// A weapon token: it flies to the hero and vanishes; the token itself gives nothing.
#include <string>

#include "gameplay/world/Collectible.h"

namespace game {

class ItemWeapon : public Collectible {
    ENG_COMPONENT(ItemWeapon)
public:
    std::string weaponName; // editor

    void OnCollected() override {}
};

} // namespace game
