#pragma once
// The reward tile of a hero's fragments: the hero's rarity frame, the amount and, for S and A heroes,
// a glow behind it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

namespace game {

struct ScriptableCharacter;

class FragmentCharacter : public eng::Component {
    ENG_COMPONENT(FragmentCharacter)
public:
    eng::Handle<eng::Image> raritySprite;
    eng::Handle<eng::Text> amountText;
    eng::Handle<eng::Text> nameText;          // the hero's name, since the tile has no model to show yet
    eng::Handle<eng::GameObject> lightCircle; // may be absent

    static void Reflect(eng::Fields<FragmentCharacter>& f);

    void Setup(const std::string& rarity, int amount, const ScriptableCharacter& character);
};

} // namespace game
