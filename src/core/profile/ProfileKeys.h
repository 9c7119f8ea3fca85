#pragma once
// Every key of the player profile with its encoding and the value a read returns while the key has
// never been written. Keys of one value per hero, map or slot are prefixes: the prefix followed by
// the values in decimal (KeyOf). The date clocks' defaults depend on "now" and are given beside them.
#include <string>
#include <string_view>

namespace game::ProfileKeys {

// A signed 32-bit int.
struct IntKey {
    std::string_view name;
    int fallback;
};
// A boolean kept as int 1 or 0; any int but 0 reads as true.
struct FlagKey {
    std::string_view name;
    bool fallback;
};
// A boolean kept as the text "True" or "False".
struct BoolTextKey {
    std::string_view name;
    std::string_view fallback;
};
// A text: "|"-joined ints, texts or hero-skin pairs, JSON or plain text.
struct TextKey {
    std::string_view name;
    std::string_view fallback;
};
// A date-time text (DateTimeText); its default is computed from now where it is read.
struct DateKey {
    std::string_view name;
};

// ---- wallet, keys and energy
inline constexpr IntKey gold{"gold", 125};
inline constexpr IntKey gem{"gem", 0};
inline constexpr IntKey luckyKey{"luckey_key", 1};
inline constexpr IntKey bronzeKey{"bronze_key", 0};
inline constexpr IntKey silverKey{"silver_key", 0};
inline constexpr IntKey goldenKey{"golden_key", 0};
inline constexpr IntKey energyAmount{"energy_amount", 80};
inline constexpr DateKey energyLastTimeAdded{"energy_last_time_added"}; // now, stored by the first read
inline constexpr DateKey energyReset{"energy_reset"};                   // now, not stored
inline constexpr FlagKey infiniteEnergy{"infinite_energy", false};
inline constexpr IntKey energyAdsCount{"energy_ads_count", 0};
inline constexpr IntKey energyGemCount{"energy_gem_count", 0};

// ---- levels and stars
inline constexpr IntKey currentLevel{"current_level", 0};
inline constexpr IntKey currentMap{"current_map", 0};
inline constexpr IntKey currentDifficulty{"current_difficulty", 0};
inline constexpr IntKey normalLevelUnlocked{"normal_level_unlocked", 0};
inline constexpr IntKey hardLevelUnlocked{"hard_level_unlocked", -1};
inline constexpr IntKey hellLevelUnlocked{"hell_level_unlocked", -1};
inline constexpr TextKey mapStar{"map_star_", "0|0|0|0|0|0|0|0|0|0"}; // + map "_" difficulty
inline constexpr TextKey starQuest{"star_quest_", ""};                // + map "_" difficulty; JSON

// ---- heroes
inline constexpr TextKey ownedCharacters{"owned_characters", ""};
inline constexpr IntKey equippedCharacter{"equipped_character", 4};
inline constexpr IntKey tryCharacter{"try_character", -1};
inline constexpr TextKey upgradeStats{"upgrade_stats_", "0|0|0|0"}; // + hero id
inline constexpr IntKey fragmentStats{"fragment_stats_", 0};        // + hero id
inline constexpr TextKey ownedSkin{"owned_skin_", "1|0|0|0"};       // + hero id
inline constexpr IntKey currentSkin{"current_skin_", 0};            // + hero id
inline constexpr IntKey trySkin{"try_skin", -1};
inline constexpr TextKey allCharacter{"all_character", ""};

// ---- achievements (counters; the claimed-milestone index of a goal is kept under the goal's name)
inline constexpr IntKey collectGold{"collect_gold_key", 0};
inline constexpr IntKey spendGold{"spend_gold_key", 0};
inline constexpr IntKey spendGem{"spend_gem_key", 0};
inline constexpr IntKey openChest{"open_chest_key", 0};
inline constexpr IntKey unlockHero{"unlock_hero_key", 0};
inline constexpr IntKey gotSkin{"got_skin_key", 0};
inline constexpr IntKey killBoss{"kill_boss_key", 0};
inline constexpr IntKey killEnemy{"kill_enemy_key", 0};
inline constexpr IntKey upgradeTime{"upgrade_time_key", 0};
inline constexpr IntKey deadTime{"dead_time_key", 0};
inline constexpr int achievementIndexFallback = 0;
inline constexpr FlagKey canClaimRewardAchievement{"can_claim_reward_achievement", false};

// ---- daily systems
inline constexpr DateKey dateLogin{"date_login"};        // yesterday, not stored
inline constexpr TextKey dailyQuest{"daily_quest_", ""}; // + DailyQuestType member name; JSON
inline constexpr IntKey dailyQuestPoint{"daily_quest_point", 0};
inline constexpr FlagKey dailyChestPoint1{"daily_chest_point_1", true};
inline constexpr FlagKey dailyChestPoint2{"daily_chest_point_2", true};
inline constexpr FlagKey dailyChestPoint3{"daily_chest_point_3", true};
inline constexpr FlagKey canClaimRewardDailyQuest{"can_claim_reward_daily_quest", false};
inline constexpr IntKey chestAdsCount{"chest_ads_count_key", 0};
inline constexpr IntKey goldAdsCount{"gold_ads_count_key", 0};
inline constexpr IntKey gemAdsCount{"gem_ads_count_key", 0};
inline constexpr IntKey currentIndexFreeShop{"current_index_free_shop", 0};
inline constexpr IntKey isShowGetGemPopup{"is_show_get_gem_popup", 0}; // true only when 1
inline constexpr DateKey dailyTime{"daily_time"};                      // yesterday, not stored
inline constexpr IntKey dailyRewardIndex{"daily_reward_index", 0};
inline constexpr IntKey dailyRewardCycleCount{"daily_reward_cycle_count", 0};
inline constexpr TextKey dailyRewardSkin{"daily_reward_skin", ""};
inline constexpr TextKey giftSkins{"gift_skins", ""};
inline constexpr TextKey giftAdsCount{"gift_ads_count", "0|0|0|0|0"};
inline constexpr TextKey giftClaimed{"gift_claimed", "0|0|0|0|0"};
inline constexpr BoolTextKey unlockFrameGift{"unlock_frame_gift_", "True"}; // + slot
inline constexpr DateKey lastRefreshTime{"last_refresh_time"};              // now, stored by the first read
inline constexpr DateKey lastSpin{"last_spin"};                             // now - 100 days, stored by the first read
inline constexpr IntKey spinCount{"spin_count", 0};
inline constexpr FlagKey spinMilestone{"spin_milestone_", false}; // + milestone index
inline constexpr FlagKey lotteryOpened{"lottery_opened", false};

// ---- offers and entitlements
inline constexpr FlagKey noAds{"no_ads", false};                      // 0 stored by the first read
inline constexpr BoolTextKey subscribe{"subscribe", "False"};         // "False" stored by the first read
inline constexpr BoolTextKey specialOffer{"special_offer_", "False"}; // + offer id
inline constexpr BoolTextKey hadShowSpecialOffer{"had_show_special_offer_", "False"}; // + offer id
inline constexpr TextKey specialOfferIdShowing{"special_offer_id_showing", "{}"};
inline constexpr BoolTextKey gemPack1{"gem_pack_1", "False"};
inline constexpr BoolTextKey gemPack2{"gem_pack_2", "False"};
inline constexpr BoolTextKey gemPack3{"gem_pack_3", "False"};
inline constexpr BoolTextKey gemPack4{"gem_pack_4", "False"};
inline constexpr BoolTextKey rate{"rate", "false"};

// ---- settings and other
inline constexpr IntKey sfx{"sfx", 1};
inline constexpr IntKey bgm{"bgm", 1};
inline constexpr IntKey vibration{"vibration", 1};
inline constexpr IntKey interCount{"inter_count", 0};
inline constexpr FlagKey fresh{"fresh", true};
inline constexpr FlagKey lavaDead{"lava_dead", false};
inline constexpr FlagKey spikeDead{"spike_dead", false};
inline constexpr FlagKey spinBladeDead{"spin_blade_dead", false};

// The key of one value of a prefixed family: the prefix directly followed by `a`.
std::string KeyOf(std::string_view prefix, int a);
// The prefix followed by `a`, "_" and `b` (per map and difficulty).
std::string KeyOf(std::string_view prefix, int a, int b);
// The prefix followed by a member name (per daily quest type).
std::string KeyOf(std::string_view prefix, std::string_view member);

} // namespace game::ProfileKeys
