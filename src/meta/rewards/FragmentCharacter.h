#pragma once
// The reward tile of a hero's fragments: the hero's rarity frame with the hero's portrait in it, the amount
// and, for S and A heroes, a glow behind it.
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
    eng::Handle<eng::Image> portrait;         // the hero's still picture inside the frame; may be absent
    eng::Handle<eng::Text> nameText;          // the hero's name; may be absent
    eng::Handle<eng::GameObject> lightCircle; // may be absent

    static void Reflect(eng::Fields<FragmentCharacter>& f);

    void Setup(const std::string& rarity, int amount, const ScriptableCharacter& character);

    // The picture of a hero's head and shoulders that the screens show: "portrait/<characterName>".
    static std::string PortraitOf(const ScriptableCharacter& character);
};

} // namespace game
