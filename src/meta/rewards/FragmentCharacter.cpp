/*
 * Fills one reward tile with a hero's fragments. The caller supplies the frame sprite and the
 * amount; the glow, portrait and name come from the hero's data. Parts whose handle is empty are
 * skipped.
 */
#include "meta/rewards/FragmentCharacter.h"

#include <fmt/format.h>

#include "core/data/ScriptableCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void FragmentCharacter::Reflect(eng::Fields<FragmentCharacter>& f) {
    f("raritySprite", &FragmentCharacter::raritySprite);
    f("amountText", &FragmentCharacter::amountText);
    f("portrait", &FragmentCharacter::portrait);
    f("nameText", &FragmentCharacter::nameText);
    f("lightCircle", &FragmentCharacter::lightCircle);
}

void FragmentCharacter::Setup(const std::string& rarity, int amount, const ScriptableCharacter& character) {
    // Set either way, so a tile filled again for a B or C hero loses the glow of an S or A hero.
    if (eng::GameObject* glow = lightCircle.Get())
        glow->SetActive(character.tier == Tier::S || character.tier == Tier::A);
    if (eng::Image* frame = raritySprite.Get()) frame->sprite = rarity;
    if (eng::Text* text = amountText.Get()) text->text = fmt::format("{}", amount);
    if (eng::Image* picture = portrait.Get()) picture->sprite = PortraitOf(character);
    if (eng::Text* text = nameText.Get()) text->text = character.characterName;
}

// The hero's name is part of the sprite key, so renaming a hero also changes which picture is
// looked up.
std::string FragmentCharacter::PortraitOf(const ScriptableCharacter& character) {
    return "portrait/" + character.characterName;
}

ENG_REGISTER_COMPONENT(FragmentCharacter, &FragmentCharacter::Reflect);

} // namespace game
