/*
 * Prepares each roster test by opening the panel and keeping a pointer to it, then lets the test
 * read the screen by object name and active flag. The readers accept null and answer with null,
 * false, zero or empty text, so lookups can be nested and a missing object shows up as a failed
 * expectation.
 */
#pragma once
// The game's UI root with the hero roster open on a fresh profile, and readers of what the roster shows.
#include <string>

#include "../../ui/level/LevelScreensFixture.h"
#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/hero/CharacterSelectPanel.h"
#include "ui/menu/NotEnoughResourcesPanel.h"

namespace roster {

using game::Config;

class RosterTest : public levelscreens::LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        Open();
    }
    // Also called by tests after they hide the roster or change scene; it looks the panel up
    // afresh and replaces the stored pointer.
    void Open() {
        ui->ShowCharacterSelectPanel(false);
        Frames(1);
        panel = Screen<game::CharacterSelectPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->gameObject().activeSelf());
    }
    // Looks at the button's own flag, so a hidden parent does not make it count as hidden.
    static bool Shown(const eng::Handle<eng::Button>& b) { return b && b->gameObject().activeSelf(); }
    static eng::GameObject* Child(eng::GameObject* parent, const char* name) {
        eng::Transform* t = parent ? parent->transform().Find(name) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    static bool On(eng::GameObject* go) { return go && go->activeSelf(); }
    // Empty text can mean a blank label or no label at all.
    static std::string Label(eng::GameObject* go) {
        auto* t = go ? go->GetComponentInChildren<eng::Text>(true) : nullptr;
        return t ? t->text : "";
    }
    eng::GameObject* Tile(int id) const {
        for (const auto& tile : panel->characterSelects)
            if (tile && tile->GetComponent<game::CharacterSelectInfo>()->id == id) return tile.Get();
        return nullptr;
    }
    // Counts direct children that are switched on, whether or not the group itself is.
    static int StarsOn(eng::GameObject* group) {
        int n = 0;
        if (group)
            for (eng::Transform* star : group->transform().children()) n += star->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    std::string Notice() const { return ui->notice->GetComponentInChildren<eng::Text>(true)->text; }
    bool ShortfallShown() const {
        auto* p = ui->GetNotEnoughResourcesPanel();
        return p && p->_isActive;
    }
    std::string ShortfallAmount() const { return ui->GetNotEnoughResourcesPanel()->amountText->text; }
    // A hero owned at a stage, with its upgrade levels.
    static void Own(int id, int stage, int hp = 0, int dmg = 0, int skill = 0) {
        Config::BuyCharacter(id);
        // The order is stage, HP, damage, skill. The whole record is written, so levels left out
        // of the call go back to zero.
        const int record[] = {stage, hp, dmg, skill};
        Config::SetCharacterUpgrade(id, record);
    }

    // Set by Open and not owned here.
    game::CharacterSelectPanel* panel = nullptr;
};

} // namespace roster
