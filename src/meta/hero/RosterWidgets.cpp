/*
 * Draws the roster's tiles, upgrade buttons and skin prices from the profile and the offers passed
 * in. The drawing functions find their parts by child name or position and pass the result
 * straight to small setters. Those setters ignore null, so a prefab lacking a part simply goes
 * without it. No state is kept here, so a change in the profile shows only at the next draw call.
 */
#include "meta/hero/RosterWidgets.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/hero/CharacterSelectPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

eng::GameObject* Roster::Child(eng::GameObject* parent, const char* name) {
    eng::Transform* t = parent ? parent->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

eng::GameObject* Roster::ChildAt(eng::GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform().childCount()) return nullptr;
    return &parent->transform().GetChild(index)->gameObject();
}

void Roster::SetActive(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void Roster::SetShown(const eng::Handle<eng::Button>& button, bool on) {
    if (eng::Button* b = button.Get()) b->gameObject().SetActive(on);
}

void Roster::SetText(const eng::Handle<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.Get()) t->text = std::move(value);
}

void Roster::SetLabel(eng::GameObject* go, std::string value) {
    if (eng::Text* t = go ? go->GetComponentInChildren<eng::Text>(true) : nullptr) t->text = std::move(value);
}

void Roster::SetSprite(eng::GameObject* go, const std::string& sprite) {
    if (eng::Image* i = go ? go->GetComponent<eng::Image>() : nullptr) i->sprite = sprite;
}

// Clears the listeners first, so repeated binding leaves one action per press; listeners added
// elsewhere are dropped too.
void Roster::Rebind(const eng::Handle<eng::Button>& button, const eng::Object* owner, std::function<void()> fn) {
    eng::Button* b = button.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(fn), owner);
}

void Roster::Point(const eng::Handle<eng::Button>& button) {
    if (eng::Button* b = button.Get()) UIManager::Instance().SetTutorial(&b->gameObject());
}

// Levels count from zero in the profile and from one on screen: level 0 reads "Lv." and a larger
// 1.
std::string Roster::LevelText(int level) { return fmt::format("Lv.<size=32>{}</size>", level + 1); }

// Seven significant digits without trailing zeros: 12.50 prints as 12.5.
std::string Roster::FloatText(float value) { return fmt::format("{:.7g}", value); }

std::string Roster::ByStage(const std::vector<std::string>& byStage, int stage) {
    if (byStage.empty()) return {};
    // Stages outside the list take the nearest entry: with three entries, stage 5 reads index 2
    // and -1 reads index 0. The empty case must return earlier, as the clamp's upper bound would
    // be -1.
    const size_t at = static_cast<size_t>(std::clamp(stage, 0, static_cast<int>(byStage.size()) - 1));
    return byStage[at];
}

// Covers both evolving an owned hero and unlocking a new one; an unowned hero with 10 of 10
// fragments passes, with 9 it does not.
bool Roster::CanEvolve(int id) {
    if (Config::CheckOwnedCharacter(id)) return Config::GetEvolvable(id);
    return Config::GetCharacterFragment(id) >= Config::GetEvolveRequirement(id);
}

void Roster::DrawUpgrade(const UpgradeButton& upgrade, bool owned, const std::string& possible,
                         const std::string& impossible) {
    eng::Button* b = upgrade.button->Get();
    if (!b) return;
    eng::GameObject& go = b->gameObject();
    go.SetActive(owned);
    if (!owned) return;
    // Only the look depends on `possible`; the button stays pressable, so the panel's handler can
    // still show a shortfall.
    SetSprite(&go, upgrade.possible ? possible : impossible);
    SetActive(Child(&go, "UpgradeNoti"), upgrade.possible);
    SetLabel(Child(&go, "Cost"), fmt::format("{}", upgrade.cost));
}

void Roster::DrawTile(eng::GameObject* tile, int selectedId) {
    auto* info = tile ? tile->GetComponent<CharacterSelectInfo>() : nullptr;
    if (!info) return;
    const int t = info->id;
    const bool owned = Config::CheckOwnedCharacter(t);
    SetActive(Child(tile, "Select"), t == selectedId);
    eng::GameObject* unlocked = Child(tile, "Unlocked");
    eng::GameObject* locked = Child(tile, "Locked");
    SetActive(unlocked, owned);
    SetActive(locked, !owned);
    if (owned) {
        if (eng::GameObject* stars = Child(unlocked, "UnlockedStars")) {
            const int stage = Config::GetEvolve(t);
            // Sibling indexes start at zero, so stage 0 lights one star and stage 2 lights three.
            for (eng::Transform* star : stars->transform().children())
                star->gameObject().SetActive(star->GetSiblingIndex() <= stage);
        }
    } else {
        SetLabel(locked, fmt::format("{}/{}", Config::GetCharacterFragment(t), Config::GetEvolveRequirement(t)));
    }
    SetActive(Child(tile, "UpgradeNoti"), CanEvolve(t));
}

void Roster::DrawSkinPrice(const eng::Handle<eng::Button>& button, const SkinOffer& offer, const std::string& gemIcon,
                           const std::string& goldIcon) {
    eng::Button* b = button.Get();
    if (!b) return;
    eng::GameObject& go = b->gameObject();
    go.SetActive(true);
    // The same test makes BuySkin refuse an offer, so button and action agree.
    b->interactable = offer.PaidFromWallet();
    // Child order matters here: the currency icon comes first, the price label second.
    eng::GameObject* icon = ChildAt(&go, 0);
    SetActive(icon, offer.PaidFromWallet());
    if (offer.PaidFromWallet()) SetSprite(icon, offer.currency == Currency::Gem ? gemIcon : goldIcon);
    SetLabel(ChildAt(&go, 1), offer.PaidFromWallet() ? fmt::format("{}", offer.amount) : "NOT FOR SALE");
}

} // namespace game
