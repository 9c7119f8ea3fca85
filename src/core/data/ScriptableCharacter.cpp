/*
 * Finds a skin's price by a linear scan, returning a copy.
 */
#include "core/data/ScriptableCharacter.h"

namespace game {

SkinPrice ScriptableCharacter::GetSkinPrice(int _skin) const {
    for (const SkinPrice& price : SkinsPrice) {
        if (price.skinID == _skin) return price;
    }
    return SkinPrice{};
}

} // namespace game
