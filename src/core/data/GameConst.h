/*
 * Defines the enumerations the designer data is typed with, and a compile-time way to turn their
 * values into member names and back. EnumNames ties an enum to a type name and an array of its
 * member names, and EnumCount, EnumName and EnumFromName are templates that work on whichever enum
 * has such an entry. The array position is the enum value, so the two directions need no other
 * mapping. This holds only while the enum members, the name array and the GAME_ENUM_NAMES line
 * agree; changing a member means changing its array in the same order.
 */
#pragma once
// The shared enumerations of the designer data, and the member names that data files and profile keys
// spell out. The twin enums (Currency and GameConst::Currency, ItemTypeShop and GameConst::ItemType,
// ChestType and GameConst::ChestType) are separate types with the same members; each field uses its own.
#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// Hero rarity; picks the upgrade-cost row and the chest tier.
enum class Tier { S = 0, A = 1, B = 2, C = 3 };

// One star condition of a level.
enum class QuestType {
    // The numbers are also positions in kQuestType, so a new member goes at the end with its name
    // appended there.
    ClearLevel = 0,
    KillZombies = 1,
    ClearWithHP = 2,
    KillBoss = 3,
    KillWithGrenade = 4,
    FoundItem = 5,
    ClearInTime = 6
};

// The profile counter an achievement follows.
enum class GoalType {
    // Some member names recur in other enums under other numbers: KillBoss is 4 here but 3 in
    // QuestType, and OpenChest is 1 here but 3 in GameConst::DailyQuestType. Convert by name,
    // never by number.
    CollectGold = 0,
    OpenChest = 1,
    UnlockHero = 2,
    GotSkin = 3,
    KillBoss = 4,
    KillEnemy = 5,
    UpgradeTime = 6,
    DeadTime = 7,
    SpendGem = 8,
    SpendGold = 9
};

// Shares the array kCurrency with GameConst::Currency, so both must keep the same members in the
// same order.
enum class Currency { Gem = 0, Gold = 1, Money = 2, Ads = 3 };

// Shares kItemType with GameConst::ItemType. Scoped enums do not convert implicitly, so passing a
// value between the two takes a cast, which is right only while their numbers stay equal.
enum class ItemTypeShop {
    Gem = 0,
    Gold = 1,
    Chest = 2,
    SpecialOffer = 3,
    ArenaShop = 4,
    BronzeChest = 5,
    SilverChest = 6,
    GoldenChest = 7,
    LuckyChest = 8,
    BronzeKey = 9,
    SilverKey = 10,
    GoldenKey = 11,
    LuckyKey = 12
};

// The chest numbers differ from those of the shop item types: BronzeChest is 1 here and 5 in
// ItemTypeShop, so a plain cast between the two picks a different member.
enum class ChestType { None = 0, BronzeChest = 1, SilverChest = 2, GoldenChest = 3, LuckyChest = 4 };

enum class SpecialType { None = 0, Character = 1, BoxDeal = 2, Subscription = 3, Hide = 4 };

// The goods of a special offer; Skin_K_Char_N is skin K of hero N.
enum class SpecialItemType {
    // The keys are not in the order ItemTypeShop uses: LuckyKey comes before GoldenKey here, 2 and
    // 3 against 12 and 11 there.
    BronzeKey = 0,
    SilverKey = 1,
    LuckyKey = 2,
    GoldenKey = 3,
    UnlimitedEnergy = 4,
    // The eight fragment members must stay consecutive and in hero order, because
    // SpecialItemFragmentHero gets the hero by subtracting Char_0_Fragment: Char_3_Fragment is 8,
    // and 8 - 5 = 3.
    Char_0_Fragment = 5,
    Char_1_Fragment = 6,
    Char_2_Fragment = 7,
    Char_3_Fragment = 8,
    Char_4_Fragment = 9,
    Char_5_Fragment = 10,
    Char_6_Fragment = 11,
    Char_7_Fragment = 12,
    // The skin members follow no arithmetic pattern, so SpecialItemSkin lists them case by case; a
    // new one needs a case there as well as a name in kSpecialItemType.
    Skin_1_Char_2 = 13,
    Skin_1_Char_3 = 14,
    Skin_1_Char_4 = 15,
    Skin_1_Char_5 = 16,
    Skin_2_Char_6 = 17,
    Skin_3_Char_6 = 18,
    Skin_2_Char_7 = 19,
    Skin_3_Char_7 = 20,
    GemPerDay = 21,
    Gem = 22,
    Gold = 23,
    NoAds = 24,
    UnlockFullSkin = 25
};

// Static holder of the game's constant enumerations.
struct GameConst {
    // The struct only serves as a scope for the nested enums, so creating an object of it is a
    // compile error.
    GameConst() = delete;

    enum class Currency { Gem = 0, Gold = 1, Money = 2, Ads = 3 };

    enum class ItemType {
        Gem = 0,
        Gold = 1,
        Chest = 2,
        SpecialOffer = 3,
        ArenaShop = 4,
        BronzeChest = 5,
        SilverChest = 6,
        GoldenChest = 7,
        LuckyChest = 8,
        BronzeKey = 9,
        SilverKey = 10,
        GoldenKey = 11,
        LuckyKey = 12
    };

    // Declared beside the global ChestType; no field uses it.
    enum class ChestType { None = 0, BronzeChest = 1, SilverChest = 2, GoldenChest = 3, LuckyChest = 4 };

    // The gem pack whose first-purchase flag a shop item uses.
    enum class ConfigID { None = 0, GemPack1 = 1, GemPack2 = 2, GemPack3 = 3, GemPack4 = 4 };

    // The daily counter a daily quest follows.
    enum class DailyQuestType {
        Login = 0,
        PlayNum = 1,
        UpgradeHero = 2,
        OpenChest = 3,
        WatchAds = 4,
        SpendGem = 5,
        Revive = 6,
        CompletedQuest = 7
    };
};

// Member names of each enum in value order (every enum here numbers its members 0..n-1).
template <class E> struct EnumNames;

namespace enum_names {
// The arrays are inline constexpr, so the header can be included in many source files and they
// still share one definition. Too many names for the stated size fail to compile, but too few
// leave empty names at the end.
inline constexpr std::array<std::string_view, 4> kTier{"S", "A", "B", "C"};
inline constexpr std::array<std::string_view, 7> kQuestType{"ClearLevel",      "KillZombies", "ClearWithHP", "KillBoss",
                                                            "KillWithGrenade", "FoundItem",   "ClearInTime"};
inline constexpr std::array<std::string_view, 10> kGoalType{"CollectGold", "OpenChest", "UnlockHero",  "GotSkin",
                                                            "KillBoss",    "KillEnemy", "UpgradeTime", "DeadTime",
                                                            "SpendGem",    "SpendGold"};
inline constexpr std::array<std::string_view, 4> kCurrency{"Gem", "Gold", "Money", "Ads"};
// One array serves both ItemTypeShop and GameConst::ItemType.
inline constexpr std::array<std::string_view, 13> kItemType{
    "Gem",         "Gold",       "Chest",     "SpecialOffer", "ArenaShop", "BronzeChest", "SilverChest",
    "GoldenChest", "LuckyChest", "BronzeKey", "SilverKey",    "GoldenKey", "LuckyKey"};
inline constexpr std::array<std::string_view, 5> kChestType{"None", "BronzeChest", "SilverChest", "GoldenChest",
                                                            "LuckyChest"};
inline constexpr std::array<std::string_view, 5> kSpecialType{"None", "Character", "BoxDeal", "Subscription", "Hide"};
inline constexpr std::array<std::string_view, 26> kSpecialItemType{"BronzeKey",
                                                                   "SilverKey",
                                                                   "LuckyKey",
                                                                   "GoldenKey",
                                                                   "UnlimitedEnergy",
                                                                   "Char_0_Fragment",
                                                                   "Char_1_Fragment",
                                                                   "Char_2_Fragment",
                                                                   "Char_3_Fragment",
                                                                   "Char_4_Fragment",
                                                                   "Char_5_Fragment",
                                                                   "Char_6_Fragment",
                                                                   "Char_7_Fragment",
                                                                   "Skin_1_Char_2",
                                                                   "Skin_1_Char_3",
                                                                   "Skin_1_Char_4",
                                                                   "Skin_1_Char_5",
                                                                   "Skin_2_Char_6",
                                                                   "Skin_3_Char_6",
                                                                   "Skin_2_Char_7",
                                                                   "Skin_3_Char_7",
                                                                   "GemPerDay",
                                                                   "Gem",
                                                                   "Gold",
                                                                   "NoAds",
                                                                   "UnlockFullSkin"};
inline constexpr std::array<std::string_view, 5> kConfigID{"None", "GemPack1", "GemPack2", "GemPack3", "GemPack4"};
inline constexpr std::array<std::string_view, 8> kDailyQuestType{
    "Login", "PlayNum", "UpgradeHero", "OpenChest", "WatchAds", "SpendGem", "Revive", "CompletedQuest"};
} // namespace enum_names

// Specializes EnumNames for one enum. The names member is a reference, so twin enums can point at
// the same array without copying it, while the type text stays separate for each.
#define GAME_ENUM_NAMES(E, typeName, list)                                                                             \
    template <> struct EnumNames<E> {                                                                                  \
        static constexpr std::string_view type = typeName;                                                             \
        static constexpr const auto& names = enum_names::list;                                                         \
    }
GAME_ENUM_NAMES(Tier, "Tier", kTier);
GAME_ENUM_NAMES(QuestType, "QuestType", kQuestType);
GAME_ENUM_NAMES(GoalType, "GoalType", kGoalType);
GAME_ENUM_NAMES(Currency, "Currency", kCurrency);
GAME_ENUM_NAMES(ItemTypeShop, "ItemTypeShop", kItemType);
GAME_ENUM_NAMES(ChestType, "ChestType", kChestType);
GAME_ENUM_NAMES(SpecialType, "SpecialType", kSpecialType);
GAME_ENUM_NAMES(SpecialItemType, "SpecialItemType", kSpecialItemType);
// The nested enums carry a dotted type name, which tells them apart from the global twins that use
// the same member names.
GAME_ENUM_NAMES(GameConst::Currency, "GameConst.Currency", kCurrency);
GAME_ENUM_NAMES(GameConst::ItemType, "GameConst.ItemType", kItemType);
GAME_ENUM_NAMES(GameConst::ChestType, "GameConst.ChestType", kChestType);
GAME_ENUM_NAMES(GameConst::ConfigID, "GameConst.ConfigID", kConfigID);
GAME_ENUM_NAMES(GameConst::DailyQuestType, "GameConst.DailyQuestType", kDailyQuestType);
#undef GAME_ENUM_NAMES

// These checks compare an array's length with the last member's number plus one, for example 7
// names against ClearInTime = 6. They catch a member added at the end of the enum without resizing
// its array, provided the last member named here is updated too. They do not see swapped or
// misspelled names.
static_assert(EnumNames<QuestType>::names.size() == static_cast<int>(QuestType::ClearInTime) + 1);
static_assert(EnumNames<GoalType>::names.size() == static_cast<int>(GoalType::SpendGold) + 1);
static_assert(EnumNames<ItemTypeShop>::names.size() == static_cast<int>(ItemTypeShop::LuckyKey) + 1);
static_assert(EnumNames<SpecialItemType>::names.size() == static_cast<int>(SpecialItemType::UnlockFullSkin) + 1);
static_assert(EnumNames<GameConst::DailyQuestType>::names.size() ==
              static_cast<int>(GameConst::DailyQuestType::CompletedQuest) + 1);

// Number of members of an enum.
template <class E> constexpr std::size_t EnumCount() { return EnumNames<E>::names.size(); }

// The member name of a value; empty for a number that no member has.
template <class E> constexpr std::string_view EnumName(E value) {
    // A negative number wraps to a huge size_t here, so the single upper-bound test below rejects
    // it along with numbers that are too large.
    const auto index = static_cast<std::size_t>(static_cast<int>(value));
    return index < EnumNames<E>::names.size() ? EnumNames<E>::names[index] : std::string_view{};
}

// The value whose member name is exactly `name` (case-sensitive); false when no member has it.
template <class E> constexpr bool EnumFromName(std::string_view name, E& value) {
    // A linear scan, returning at the first match. The same text can give different numbers per
    // enum: "LuckyKey" yields 12 for ItemTypeShop and 2 for SpecialItemType.
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        if (EnumNames<E>::names[i] == name) {
            // The position is the value only because the enums are numbered from 0 without gaps.
            value = static_cast<E>(static_cast<int>(i));
            return true;
        }
    }
    // The output is left untouched on failure, so a default the caller stored beforehand survives.
    return false;
}

} // namespace game
