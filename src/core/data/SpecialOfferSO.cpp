/*
 * Decodes special-offer goods into hero and skin numbers.
 */
#include "core/data/SpecialOfferSO.h"

namespace game {

bool SpecialItemFragmentHero(SpecialItemType type, int& hero) {
    const int value = static_cast<int>(type);
    const int first = static_cast<int>(SpecialItemType::Char_0_Fragment);
    // Both ends are included, so values 5 to 12 pass and give heroes 0 to 7. On false the hero
    // argument is left unchanged.
    if (value < first || value > static_cast<int>(SpecialItemType::Char_7_Fragment)) return false;
    hero = value - first;
    return true;
}

// Heroes 2 to 5 appear with skin 1, heroes 6 and 7 with skins 2 and 3. Both outputs are written
// together or, on false, not at all, so callers must test the result first.
bool SpecialItemSkin(SpecialItemType type, int& hero, int& skin) {
    switch (type) {
    case SpecialItemType::Skin_1_Char_2:
        hero = 2;
        skin = 1;
        return true;
    case SpecialItemType::Skin_1_Char_3:
        hero = 3;
        skin = 1;
        return true;
    case SpecialItemType::Skin_1_Char_4:
        hero = 4;
        skin = 1;
        return true;
    case SpecialItemType::Skin_1_Char_5:
        hero = 5;
        skin = 1;
        return true;
    case SpecialItemType::Skin_2_Char_6:
        hero = 6;
        skin = 2;
        return true;
    case SpecialItemType::Skin_3_Char_6:
        hero = 6;
        skin = 3;
        return true;
    case SpecialItemType::Skin_2_Char_7:
        hero = 7;
        skin = 2;
        return true;
    case SpecialItemType::Skin_3_Char_7:
        hero = 7;
        skin = 3;
        return true;
    default: return false;
    }
}

} // namespace game
