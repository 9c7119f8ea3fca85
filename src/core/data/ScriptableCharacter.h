#pragma once
// A hero of the roster: its rarity, models, skins, stats and skill.
#include "core/data/GameConst.h"

#include <array>
#include <string>
#include <vector>

namespace game {

// The price of one skin and what pays for it.
struct SkinPrice {
    int skinID = 0;
    float priceAmount = 0.0f;
    Currency Type = Currency::Gem;
};

struct ScriptableCharacter {
    int ID = 0;
    Tier tier = Tier::S;
    std::string characterName;
    std::string characterTemplate; // template of the world model a level instantiates
    std::string skeletalData;      // skeleton every UI model of the hero shows
    // Skeleton skin names by skin number 0..3.
    std::vector<std::string> characterSkins{"Skin/skin1", "Skin/skin2", "Skin/skin3", "Skin/skin4"};
    // Gun skin names by evolve stage 0..4.
    std::vector<std::string> gunSkins{"Weapon/weapon1", "Weapon/weapon2", "Weapon/weapon3", "Weapon/weapon4",
                                      "Weapon/weapon5"};
    // Looping mix-effect animation per skin number; empty means none.
    std::array<std::string, 4> mixFX{};
    std::vector<std::string> weaponSprite; // gun picture by evolve stage
    std::string skillSprite;
    int baseCharacterHP = 0;
    int HPPerUpgrade = 0;
    int baseDmg = 0;
    int dmgPerUpgrade = 0;
    float baseSkillFactor = 0.0f;
    float skillFactorPerUpgrade = 0.0f;
    std::vector<SkinPrice> SkinsPrice;
    float coolDown = 0.0f; // seconds, shown in the skill popup only
    // Skill text; "x" (with its two double quotes) stands for the current skill value.
    std::string skillDescription;

    // The first price of that skin; a zeroed price (skin 0, 0 gems) when the skin has none.
    SkinPrice GetSkinPrice(int _skin) const;
};

} // namespace game
