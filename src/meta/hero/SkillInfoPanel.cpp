/*
 * Fills the skill popup for one hero and shows it. Setup finds the hero by id, takes the skill's
 * strength from Config, has Describe build the text, then activates the object and plays the show
 * animation. Both close buttons end in the same HidePanel.
 */
#include "meta/hero/SkillInfoPanel.h"

#include <fmt/format.h>

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/hero/RosterWidgets.h"

namespace game {

namespace {
// The description's stand-in for the skill strength: x between double quotes.
constexpr std::string_view kStrengthMark = "\"x\"";
} // namespace

void SkillInfoPanel::Reflect(eng::Fields<SkillInfoPanel>& f) {
    ReflectPanel(f);
    f("content", &SkillInfoPanel::content);
    f("closePanel", &SkillInfoPanel::closePanel);
    f("closeBtn", &SkillInfoPanel::closeBtn);
}

void SkillInfoPanel::Awake() {
    BasePanel::Awake();
    for (auto* button : {&closePanel, &closeBtn})
        if (eng::Button* b = button->Get()) b->onClick.AddListener([this] { HidePanel(); }, this);
}

std::string SkillInfoPanel::Describe(const ScriptableCharacter& hero, float strength) {
    std::string text = hero.skillDescription;
    const std::string value = Roster::FloatText(strength);
    // The search goes on behind the inserted value, so inserted text is not scanned again. With
    // strength 1.5, each "x" is replaced together with its quotes and reads 1.5.
    for (size_t at = text.find(kStrengthMark); at != std::string::npos; at = text.find(kStrengthMark, at + value.size()))
        text.replace(at, kStrengthMark.size(), value);
    return text + fmt::format("\nCooldown: {}s", Roster::FloatText(hero.coolDown));
}

void SkillInfoPanel::Setup(int id) {
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(id);
    // An unknown id leaves the popup as it was, neither refilled nor shown.
    if (!hero) {
        eng::Log::Error("SkillInfoPanel: no hero {}", id);
        return;
    }
    if (eng::Text* t = content.Get()) t->text = Describe(*hero, Config::GetUpgradedSkill(id));
    gameObject().SetActive(true);
    ShowPanelWithAnim();
}

ENG_REGISTER_COMPONENT(SkillInfoPanel, &SkillInfoPanel::Reflect);

} // namespace game
