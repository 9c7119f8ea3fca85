#pragma once
// The roster's skill popup: what the selected hero's skill does at its current strength, and its cooldown.
#include <string>

#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {

struct ScriptableCharacter;

class SkillInfoPanel : public BasePanel {
    ENG_COMPONENT(SkillInfoPanel)
public:
    // ---- editor data
    eng::Handle<eng::Text> content;
    eng::Handle<eng::Button> closePanel, closeBtn;
    eng::Button* BackKeyButton() const override { return closeBtn.Get(); }

    static void Reflect(eng::Fields<SkillInfoPanel>& f);

    // Fills and shows the popup for a hero.
    void Setup(int id);
    // The description with the strength in place of its "x" mark, then the cooldown line.
    static std::string Describe(const ScriptableCharacter& hero, float strength);

    void Awake() override;
};

} // namespace game
