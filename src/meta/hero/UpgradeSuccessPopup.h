#pragma once
// The popup after an unlock or evolution: the hero's model in its current skin and stage gun, its name
// and its stage stars.
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class SkeletonGraphic;
class Text;
} // namespace eng

namespace game {

class CharacterMixAndMatch;

class UpgradeSuccessPopup : public BasePanel {
    ENG_COMPONENT(UpgradeSuccessPopup)
public:
    // ---- editor data
    eng::Handle<eng::SkeletonGraphic> model;
    eng::Handle<CharacterMixAndMatch> characterMixAndMatch;
    eng::Handle<eng::GameObject> starsGroup; // five stars in stage order
    eng::Handle<eng::Text> characterName;
    eng::Handle<eng::Button> continueBtn;

    static void Reflect(eng::Fields<UpgradeSuccessPopup>& f);

    // Fills the popup for a hero; -1 stands for the equipped hero.
    void Setup(int charID);

    void Start() override;
};

} // namespace game
