#pragma once
// The small drawing steps of the hero roster: texts, marks, tiles, upgrade buttons and the skin price.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "meta/hero/SkinOffer.h"

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

namespace game {

namespace Roster {

eng::GameObject* Child(eng::GameObject* parent, const char* name);
eng::GameObject* ChildAt(eng::GameObject* parent, int index);
void SetActive(eng::GameObject* go, bool on);
void SetShown(const eng::Handle<eng::Button>& button, bool on);
void SetText(const eng::Handle<eng::Text>& text, std::string value);
// The first text under an object.
void SetLabel(eng::GameObject* go, std::string value);
void SetSprite(eng::GameObject* go, const std::string& sprite);
// Replaces every listener of the button by one.
void Rebind(const eng::Handle<eng::Button>& button, const eng::Object* owner, std::function<void()> fn);
// Points the tutorial at the button.
void Point(const eng::Handle<eng::Button>& button);

// "Lv." with the level counted from 1.
std::string LevelText(int level);
// A number as the game prints one: at most seven significant digits, no trailing zeros ("1.5", "3").
std::string FloatText(float value);
// The entry for a stage, the last one past the end, empty when there are none.
std::string ByStage(const std::vector<std::string>& byStage, int stage);

// Whether the hero holds the fragments for its unlock or its next stage (never past the last stage).
bool CanEvolve(int id);

struct UpgradeButton {
    const eng::Handle<eng::Button>* button;
    bool possible;
    int cost;
};
// Shown for an owned hero only, with the possible or not-possible background, its mark and its cost.
void DrawUpgrade(const UpgradeButton& upgrade, bool owned, const std::string& possible, const std::string& impossible);
// A tile: its selection mark, lock or stars, fragment text and evolve mark.
void DrawTile(eng::GameObject* tile, int selectedId);
// The buy button of a skin: shown for a wallet sale with its currency icon and price; for a skin not
// sold from the wallet it reads "NOT FOR SALE" and cannot be pressed.
void DrawSkinPrice(const eng::Handle<eng::Button>& button, const SkinOffer& offer, const std::string& gemIcon,
                   const std::string& goldIcon);

} // namespace Roster

} // namespace game
