/*
 * Registers the shared pickup fields plus the weapon's name for the editor.
 */
#include "gameplay/world/ItemWeapon.h"

namespace game {

ENG_REGISTER_COMPONENT(ItemWeapon, [](eng::Fields<ItemWeapon>& f) {
    Collectible::ReflectCollectible(f);
    f("weaponName", &ItemWeapon::weaponName);
});

} // namespace game
