#pragma once
// The player profile: one static member per persistent value. Every read goes to the preference store
// and every write is committed to it at once; properties with rules (counters, clamps, bus events) run
// them on every write, compound assignments included. Besides the stored values it holds the statics of
// the current selection, the remotely tunable settings and the cloud-save image with its restore.
//
// "Now" for every daily and timed rule is the device clock plus the offset to network time measured
// once at start-up (GetNetworkTime). A stored value that does not read in its encoding reads as the
// key's default, with a log line.
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/data/GameConst.h"
#include "core/profile/DateTimeText.h"
#include "core/profile/Property.h"
#include "core/profile/TimeServerSetting.h"
#include "core/util/Random.h"

namespace eng {
class Engine;
class Object;
class PreferenceStore;
} // namespace eng

namespace game {

class ProfileCatalogue;

// A static event without arguments. Add returns a token for Remove; a subscriber bound to a scene
// object is dropped once that object is destroyed.
class ProfileEvent {
public:
    int Add(std::function<void()> subscriber, const eng::Object* owner = nullptr);
    void Remove(int token);
    // Calls every live subscriber in the order they were added; nothing without subscribers.
    void Raise();
    void Clear() { subscribers_.clear(); }

private:
    struct Subscriber;
    std::vector<std::shared_ptr<Subscriber>> subscribers_;
    int nextToken_ = 1;
};

class Config {
public:
    Config() = delete;

    // ---------------------------------------------------------------- nested types

    enum class LevelDifficulty { Normal = 0, Hard = 1, Hell = 2 };

    enum class PrizeType { Skin = 0, Gold = 1, Gem = 2, SilverChest = 3, GoldChest = 4 };

    // A prize of the daily reward and the lucky wheel (filled by those screens' data).
    struct Prize {
        PrizeType prizeName = PrizeType::Skin;
        int quantity = 0;
        int probability = 0; // a weight
    };

    // Star-quest state of one map and difficulty; Loot is the map's star sum.
    struct StarQuestConfig {
        bool IsClaimed_1 = false;
        bool IsClaimed_2 = false;
        bool IsClaimed_3 = false;
        int Loot = 0;

        StarQuestConfig() = default;
        StarQuestConfig(bool isClaimed_1, bool isClaimed_2, bool isClaimed_3, int loot)
            : IsClaimed_1(isClaimed_1), IsClaimed_2(isClaimed_2), IsClaimed_3(isClaimed_3), Loot(loot) {}

        // {"IsClaimed_1":false,"IsClaimed_2":false,"IsClaimed_3":false,"Loot":0}
        std::string ToJson() const;
        // None for a text that is not that record.
        static std::optional<StarQuestConfig> FromJson(const std::string& text);
    };

    // Today's progress of one daily quest; Loot is the progress count.
    struct DailyQuestConfig {
        bool IsClaimed = false;
        int Loot = 0;
        GameConst::DailyQuestType DailyQuestType = GameConst::DailyQuestType::Login;

        DailyQuestConfig() = default;
        DailyQuestConfig(bool isClaimed, int loot, GameConst::DailyQuestType dailyQuestType)
            : IsClaimed(isClaimed), Loot(loot), DailyQuestType(dailyQuestType) {}

        // {"IsClaimed":false,"Loot":0,"DailyQuestType":0}
        std::string ToJson() const;
        // None for a text that is not that record (a quest type number out of range included).
        static std::optional<DailyQuestConfig> FromJson(const std::string& text);
    };

    // A hero in the cloud image. Every field but the id may be absent from a cloud record; an absent
    // field changes nothing when the image is applied.
    struct VirtualCharacterData {
        int ID = 0;
        std::optional<bool> unlocked;
        std::optional<int> fragmentCount;
        std::optional<std::vector<int>> upgrades; // evolve stage, HP level, damage level, skill level
        std::optional<std::vector<int>> skins;    // the four skin flags
    };

    // The stars and star-quest claims of one map in the cloud image.
    struct VirtualLevelData {
        int map = 0;
        std::optional<std::vector<int>> starCount;   // stars of the map's ten levels
        std::optional<std::vector<int>> progressive; // the three claimed flags as 1 or 0
    };

    // The cloud-save image of the profile; a field the cloud record lacks is empty.
    struct PlayerData {
        std::optional<int> Gem;
        std::optional<int> Gold;
        std::optional<int> UnlockedLevelNormal;
        std::optional<int> UnlockedLevelHard;
        std::optional<int> UnlockedLevelHell;
        std::optional<std::vector<VirtualCharacterData>> Characters;
        std::optional<std::vector<VirtualLevelData>> NormalLevels;
        std::optional<std::vector<VirtualLevelData>> HardLevels;
        std::optional<std::vector<VirtualLevelData>> HellLevels;
        std::optional<std::string> DataTime; // when the image was saved; not applied
    };

    // ---------------------------------------------------------------- the store

    // Opens the profile in the engine's user data folder ("profile.db") and resets the statics of a run.
    static bool Open(eng::Engine& engine);
    // Opens the profile store file at `path` and resets the statics of a run.
    static bool Open(const std::string& path);
    // Closes the store; reads then return the defaults and writes are not kept (each logged).
    static void Close();
    // The preference store under the profile (the cloud sign-out deletes every key through it).
    static eng::PreferenceStore& Store();
    // Puts every process static back to its start value (selection, tunables, network offset, image).
    static void ResetStatics();
    // The designer data the hero, gift, restore and quest rules read; nullptr while there is none.
    static void SetCatalogue(const ProfileCatalogue* catalogue);
    static const ProfileCatalogue* Catalogue();

    // ---------------------------------------------------------------- constants and statics

    static constexpr int MAX_ENERGY = 80;
    static constexpr int ENERGY_REQUIRE_TO_PLAY = 10;
    static constexpr int TIME_TO_RELOAD_ENERGY = 6; // minutes per regenerated point
    static constexpr int GIFT_SKIN_COUNT = 5;
    static constexpr int LEVELS_PER_MAP = 10;
    static constexpr const char* IS_SHOW_GET_GEM_POPUP_KEY = "is_show_get_gem_popup";
    static constexpr const char* ENERGY_RESET_KEY = "energy_reset";

    // Cloud record keys.
    static constexpr const char* GOLD_DATA = "Gold";
    static constexpr const char* GEM_DATA = "Gem";
    static constexpr const char* UNLOCKED_LEVEL_NORMAL_DATA = "UnlockedLevelNormal";
    static constexpr const char* UNLOCKED_LEVEL_HARD_DATA = "UnlockedLevelHard";
    static constexpr const char* UNLOCKED_LEVEL_HELL_DATA = "UnlockedLevelHell";
    static constexpr const char* VIRTUAL_CHARACTER_DATA = "Characters";
    static constexpr const char* VIRTUAL_NORMAL_LEVEL_DATA = "NormalLevels";
    static constexpr const char* VIRTUAL_HARD_LEVEL_DATA = "HardLevels";
    static constexpr const char* VIRTUAL_HELL_LEVEL_DATA = "HellLevels";
    static constexpr const char* DATATIME_DATA = "DataTime";

    // Upgrade-cost tables by Tier (S, A, B, C).
    static constexpr std::array<int, 4> baseUpgradeCost{800, 700, 600, 500};
    static constexpr std::array<float, 4> upgradeCostFactor{1.3f, 1.25f, 1.15f, 1.1f};

    // The current selection on the level-select screen; not stored.
    static inline int SELECTED_LEVEL = 0;
    static inline int SELECTED_MAP = 0;
    static inline LevelDifficulty SELECTED_DIFFICULTY = LevelDifficulty::Normal;
    // Set by the win and lose screens so the menu scene reopens the level select.
    static inline bool ContinueLevel = false;
    // The profile reaches screens only through these, which a screen sets while it lives and clears when
    // it goes. NoticeHook shows a refusal notice and answers whether it did (otherwise it goes to the
    // log); DailyQuestPointHook refreshes the daily quest bar after the points change.
    static inline std::function<bool(const std::string&)> NoticeHook;
    static inline std::function<void()> DailyQuestPointHook;
    static inline int MAX_LEVEL = 50;
    static inline int ENERGY_ADS_LIMIT = 3;
    static inline int ENERGY_GEM_LIMIT = 5;
    // Remotely tunable settings with their code defaults.
    static inline bool RATING_POPUP = true;
    static inline int RATING_LOCATION = 5;
    static inline bool APP_OPEN_ADS = false;
    static inline bool RESUME_ADS = false;
    static inline int MIN_LEVEL_SHOW_AD = 6;
    static inline int AD_COOLDOWN_AFTER_INTERSTITIAL = 30;
    static inline int AD_COOLDOWN_AFTER_REWARD = 30;
    static inline int AD_COOLDOWN_AFTER_APPOPEN = 20;
    static inline bool SHOW_BANNER = false;
    static inline int MIN_LEVEL_REQUIRE_CONNECTION = 10;

    // The cloud-save image, filled by the cloud-save service before a save and after a read.
    static inline PlayerData playerData;
    // Raised by the NO_ADS and SUBSCRIBE setters when they grant.
    static inline ProfileEvent NoAdsPurchased;

private:
    // Accessors behind the properties (kept private so every write goes through the rules).
    static int get_GOLD();
    static void set_GOLD(int value);
    static int get_GEM();
    static void set_GEM(int value);
    static int get_LUCKY_KEY_COUNT();
    static void set_LUCKY_KEY_COUNT(int value);
    static int get_BRONZE_KEY_COUNT();
    static void set_BRONZE_KEY_COUNT(int value);
    static int get_SILVER_KEY_COUNT();
    static void set_SILVER_KEY_COUNT(int value);
    static int get_GOLDEN_KEY_COUNT();
    static void set_GOLDEN_KEY_COUNT(int value);
    static bool get_CAN_OPEN_CHEST();
    static int get_ENERGY();
    static void set_ENERGY(int value);
    static DateTime get_ENERGY_LAST_ADDED_TIME();
    static void set_ENERGY_LAST_ADDED_TIME(DateTime value);
    static DateTime get_ENERGY_RESET();
    static void set_ENERGY_RESET(DateTime value);
    static bool get_INFINITE_ENERGY();
    static void set_INFINITE_ENERGY(bool value);
    static int get_ENERGY_ADS_COUNT();
    static void set_ENERGY_ADS_COUNT(int value);
    static int get_ENERGY_GEM_COUNT();
    static void set_ENERGY_GEM_COUNT(int value);

    static int get_SFX();
    static void set_SFX(int value);
    static int get_BGM();
    static void set_BGM(int value);
    static int get_VIBRATION();
    static void set_VIBRATION(int value);
    static bool get_AutoAttack();
    static void set_AutoAttack(bool value);

    static bool get_NO_ADS();
    static void set_NO_ADS(bool value);
    static bool get_SUBSCRIBE();
    static void set_SUBSCRIBE(bool value);
    static bool get_GEM_PACK_1();
    static void set_GEM_PACK_1(bool value);
    static bool get_GEM_PACK_2();
    static void set_GEM_PACK_2(bool value);
    static bool get_GEM_PACK_3();
    static void set_GEM_PACK_3(bool value);
    static bool get_GEM_PACK_4();
    static void set_GEM_PACK_4(bool value);
    static bool get_RATE();
    static void set_RATE(bool value);
    static int get_INTER_COUNT();
    static void set_INTER_COUNT(int value);
    static bool get_FRESH();
    static void set_FRESH(bool value);
    static bool get_DEAD_BY_LAVA();
    static void set_DEAD_BY_LAVA(bool value);
    static bool get_DEAD_BY_SPIKE();
    static void set_DEAD_BY_SPIKE(bool value);
    static bool get_DEAD_BY_SPIN_BLADE();
    static void set_DEAD_BY_SPIN_BLADE(bool value);
    static std::vector<int> get_ALL_CHARACTER();
    static void set_ALL_CHARACTER(std::vector<int> value);

    static int get_CURRENT_LEVEL();
    static void set_CURRENT_LEVEL(int value);
    static int get_CURRENT_MAP();
    static void set_CURRENT_MAP(int value);
    static LevelDifficulty get_CURRENT_DIFFICULTY();
    static void set_CURRENT_DIFFICULTY(LevelDifficulty value);
    static int get_LEVEL_NORMAL_UNLOCKED();
    static void set_LEVEL_NORMAL_UNLOCKED(int value);
    static int get_LEVEL_HARD_UNLOCKED();
    static void set_LEVEL_HARD_UNLOCKED(int value);
    static int get_LEVEL_HELL_UNLOCKED();
    static void set_LEVEL_HELL_UNLOCKED(int value);

    static std::vector<int> get_OWNED_CHARACTERS();
    static void set_OWNED_CHARACTERS(std::vector<int> value);
    static int get_EQUIPPED_CHARACTER();
    static void set_EQUIPPED_CHARACTER(int value);
    static int get_TRY_CHARACTER();
    static void set_TRY_CHARACTER(int value);
    static int get_TRY_SKIN();
    static void set_TRY_SKIN(int value);
    static int get_UPGRADE_NUM();
    static void set_UPGRADE_NUM(int value);

    static int get_OPEN_CHEST_NUM();
    static void set_OPEN_CHEST_NUM(int value);
    static int get_KILL_ENEMY_NUM();
    static void set_KILL_ENEMY_NUM(int value);
    static int get_DEAD_NUM();
    static void set_DEAD_NUM(int value);
    static bool get_CAN_CLAIM_REWARD_ACHIEVEMENT();
    static void set_CAN_CLAIM_REWARD_ACHIEVEMENT(bool value);

    static std::string get_LOGIN_DATE();
    static void set_LOGIN_DATE(std::string value);
    static int get_DAILY_QUEST_POINT();
    static void set_DAILY_QUEST_POINT(int value);
    static bool get_DAILY_CHEST_POINT_1();
    static void set_DAILY_CHEST_POINT_1(bool value);
    static bool get_DAILY_CHEST_POINT_2();
    static void set_DAILY_CHEST_POINT_2(bool value);
    static bool get_DAILY_CHEST_POINT_3();
    static void set_DAILY_CHEST_POINT_3(bool value);
    static bool get_CAN_CLAIM_REWARD_DAILY_QUEST();
    static void set_CAN_CLAIM_REWARD_DAILY_QUEST(bool value);
    static int get_CHEST_ADS_COUNT();
    static void set_CHEST_ADS_COUNT(int value);
    static int get_GOLD_ADS_COUNT();
    static void set_GOLD_ADS_COUNT(int value);
    static int get_GEM_ADS_COUNT();
    static void set_GEM_ADS_COUNT(int value);
    static int get_CURRENT_INDEX_FREE_SHOP();
    static void set_CURRENT_INDEX_FREE_SHOP(int value);
    static bool get_CAN_OPEN_FREE_SHOP();
    static bool get_IS_SHOW_GET_GEM_POPUP();
    static void set_IS_SHOW_GET_GEM_POPUP(bool value);
    static DateTime get_DAILY_REWARD_TIME();
    static void set_DAILY_REWARD_TIME(DateTime value);
    static int get_DAILY_REWARD_INDEX();
    static void set_DAILY_REWARD_INDEX(int value);
    static int get_DAILY_REWARD_CYCLE_COUNT();
    static std::string get_DAILY_REWARD_SKIN();
    static void set_DAILY_REWARD_SKIN(std::string value);
    static std::vector<std::string> get_GIFT_SKINS();
    static std::vector<int> get_GIFT_ADS_COUNT();
    static void set_GIFT_ADS_COUNT(std::vector<int> value);
    static std::vector<int> get_GIFT_CLAIMED();
    static void set_GIFT_CLAIMED(std::vector<int> value);
    static std::string get_LAST_AUTO_REFRESH_TIME();
    static void set_LAST_AUTO_REFRESH_TIME(std::string value);
    static std::string get_LAST_SPIN();
    static void set_LAST_SPIN(std::string value);
    static int get_SPIN_COUNT();
    static void set_SPIN_COUNT(int value);
    static bool get_LOTTERY_OPENED();

    enum class VolumeChannel { Effects, Music };
    // Hands a switch's new value to the audio channel it drives.
    static void ApplyVolume(VolumeChannel channel, int value);

    static inline bool autoAttack_ = true;
    // Network time minus device time, measured once per run.
    static inline std::chrono::system_clock::duration timeDifference{};
    static inline TimeServerSetting timeServer_;

public:
    // ---------------------------------------------------------------- wallet and keys

    // Gold; a write counts a rise as collected and a fall as spent (with their achievement checks),
    // stores the value and posts UpdateWallet. No lower bound: callers test the balance first.
    static constexpr Property<int, &get_GOLD, &set_GOLD> GOLD{};
    // Gems; a fall is counted as spent (achievement check and the SpendGem daily quest); posts UpdateWallet.
    static constexpr Property<int, &get_GEM, &set_GEM> GEM{};
    // Chest keys; a write stores without a bound and posts UpdateKey.
    static constexpr Property<int, &get_LUCKY_KEY_COUNT, &set_LUCKY_KEY_COUNT> LUCKY_KEY_COUNT{};
    static constexpr Property<int, &get_BRONZE_KEY_COUNT, &set_BRONZE_KEY_COUNT> BRONZE_KEY_COUNT{};
    static constexpr Property<int, &get_SILVER_KEY_COUNT, &set_SILVER_KEY_COUNT> SILVER_KEY_COUNT{};
    static constexpr Property<int, &get_GOLDEN_KEY_COUNT, &set_GOLDEN_KEY_COUNT> GOLDEN_KEY_COUNT{};
    // A chest can be opened: an ad chest is left today, or a golden, silver or lucky key is held.
    static constexpr ReadOnlyProperty<bool, &get_CAN_OPEN_CHEST> CAN_OPEN_CHEST{};

    // ---------------------------------------------------------------- energy

    // Energy; a write from 80 or more restarts the regeneration clock, stores without a bound and
    // posts UpdateEnergy.
    static constexpr Property<int, &get_ENERGY, &set_ENERGY> ENERGY{};
    // The moment from which the next regenerated point is counted (now, stored, when never stored or
    // unreadable).
    static constexpr Property<DateTime, &get_ENERGY_LAST_ADDED_TIME, &set_ENERGY_LAST_ADDED_TIME>
        ENERGY_LAST_ADDED_TIME{};
    // When the energy regenerator last started (now while never stored).
    static constexpr Property<DateTime, &get_ENERGY_RESET, &set_ENERGY_RESET> ENERGY_RESET{};
    static constexpr Property<bool, &get_INFINITE_ENERGY, &set_INFINITE_ENERGY> INFINITE_ENERGY{};
    // Energy refills taken today by ad and for gems.
    static constexpr Property<int, &get_ENERGY_ADS_COUNT, &set_ENERGY_ADS_COUNT> ENERGY_ADS_COUNT{};
    static constexpr Property<int, &get_ENERGY_GEM_COUNT, &set_ENERGY_GEM_COUNT> ENERGY_GEM_COUNT{};

    // ---------------------------------------------------------------- settings

    // Sound effects and music switches (1 on, 0 off); a write also applies the channel's volume.
    static constexpr Property<int, &get_SFX, &set_SFX> SFX{};
    static constexpr Property<int, &get_BGM, &set_BGM> BGM{};
    static constexpr Property<int, &get_VIBRATION, &set_VIBRATION> VIBRATION{};
    // The hero's auto-fire switch (not stored); a write posts OnButtonUpAttack so a held attack stops.
    static constexpr Property<bool, &get_AutoAttack, &set_AutoAttack> AutoAttack{};

    // ---------------------------------------------------------------- entitlements, offers, other

    // No ads bought; the first read stores false; granting raises NoAdsPurchased.
    static constexpr Property<bool, &get_NO_ADS, &set_NO_ADS> NO_ADS{};
    // The subscription; the first read stores false; granting raises NoAdsPurchased first.
    static constexpr Property<bool, &get_SUBSCRIBE, &set_SUBSCRIBE> SUBSCRIBE{};
    // First purchase of gem pack 1 to 4 granted.
    static constexpr Property<bool, &get_GEM_PACK_1, &set_GEM_PACK_1> GEM_PACK_1{};
    static constexpr Property<bool, &get_GEM_PACK_2, &set_GEM_PACK_2> GEM_PACK_2{};
    static constexpr Property<bool, &get_GEM_PACK_3, &set_GEM_PACK_3> GEM_PACK_3{};
    static constexpr Property<bool, &get_GEM_PACK_4, &set_GEM_PACK_4> GEM_PACK_4{};
    // The player has rated the game.
    static constexpr Property<bool, &get_RATE, &set_RATE> RATE{};
    // Interstitials shown so far.
    static constexpr Property<int, &get_INTER_COUNT, &set_INTER_COUNT> INTER_COUNT{};
    // True until the first successful sign-in on this device.
    static constexpr Property<bool, &get_FRESH, &set_FRESH> FRESH{};
    // The one free revive after a death by that trap kind has been used.
    static constexpr Property<bool, &get_DEAD_BY_LAVA, &set_DEAD_BY_LAVA> DEAD_BY_LAVA{};
    static constexpr Property<bool, &get_DEAD_BY_SPIKE, &set_DEAD_BY_SPIKE> DEAD_BY_SPIKE{};
    static constexpr Property<bool, &get_DEAD_BY_SPIN_BLADE, &set_DEAD_BY_SPIN_BLADE> DEAD_BY_SPIN_BLADE{};
    // Every hero id in roster order, stored by the catalogue at each start.
    static constexpr Property<std::vector<int>, &get_ALL_CHARACTER, &set_ALL_CHARACTER> ALL_CHARACTER{};

    // Whether an offer has been bought.
    static bool GetSpecialOffer(int id);
    static void SetSpecialOffer(int id, bool value);
    // Whether an offer has been shown once.
    static bool GetHadSpecialOffer(int id);
    static void SetHadSpecialOffer(int id, bool value);
    // The offers on show: offer id to expiry.
    static std::map<int, DateTime> GetSpecialOfferShowing();
    static void SetSpecialOfferShowing(const std::map<int, DateTime>& showing);
    // True when the id is NOT on show.
    static bool ContainSpecialOfferShowing(int id);
    // Puts an offer on show until `time`; nothing when it is already on show.
    static void AddSpecialOfferShowing(int id, DateTime time);
    // Takes an offer off show (no error when it is not on show).
    static void RemoveSpecialOfferShowing(int id);

    // Sends a custom attribution event with no parameters, or with the given ones.
    static void LogAttributionEvent(const std::string& eventName);
    static void LogAttributionEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);

    // Applies the cloud image `playerData` to the profile.
    static void UpdatePlayerData();

    // ---------------------------------------------------------------- levels and stars

    // The level index inside the current map, the current map and difficulty; unclamped.
    static constexpr Property<int, &get_CURRENT_LEVEL, &set_CURRENT_LEVEL> CURRENT_LEVEL{};
    static constexpr Property<int, &get_CURRENT_MAP, &set_CURRENT_MAP> CURRENT_MAP{};
    static constexpr Property<LevelDifficulty, &get_CURRENT_DIFFICULTY, &set_CURRENT_DIFFICULTY> CURRENT_DIFFICULTY{};
    // The highest unlocked normal level (global number). A write clamps to 0..MAX_LEVEL and counts a
    // boss for each write of 9, 19 or 29.
    static constexpr Property<int, &get_LEVEL_NORMAL_UNLOCKED, &set_LEVEL_NORMAL_UNLOCKED> LEVEL_NORMAL_UNLOCKED{};
    // The highest unlocked hard and hell levels, -1 while locked; a write clamps to 0..MAX_LEVEL.
    static constexpr Property<int, &get_LEVEL_HARD_UNLOCKED, &set_LEVEL_HARD_UNLOCKED> LEVEL_HARD_UNLOCKED{};
    static constexpr Property<int, &get_LEVEL_HELL_UNLOCKED, &set_LEVEL_HELL_UNLOCKED> LEVEL_HELL_UNLOCKED{};

    // The 0-based global number of the current level: current map × LEVELS_PER_MAP + current level. Also
    // the level number that scales enemy strength.
    static int CalculateCurrentLevel();
    // The unlocked level of a difficulty; 0 for a value that is no difficulty.
    static int GetDifficultyUnlockedLevel(LevelDifficulty _difficulty);
    // The best stars of a map's levels.
    static std::vector<int> GetMapStar(int _map, int _difficulty);
    // Keeps the better result of one level (0..9 inside the map).
    static void SetMapStar(int _level, int _map, int _difficulty, int _starCount);
    // Overwrites a map's whole star list.
    static void SetMapStar(int _map, int _difficulty, const std::vector<int>& _starList);
    // The star-quest state of a map with Loot = its current star sum; nothing is stored.
    static StarQuestConfig GetStarQuest(int _map, int _difficulty);
    static void SetStarQuest1(int _map, int _difficulty, bool isClaimed_1);
    static void SetStarQuest2(int _map, int _difficulty, bool isClaimed_2);
    static void SetStarQuest3(int _map, int _difficulty, bool isClaimed_3);
    // The three claimed flags as 1 or 0.
    static std::array<int, 3> GetStarProgressive(int _map, int _difficulty);
    // The full gold reward of the stored current level, map and difficulty.
    static int CalculateLevelReward();

    // ---------------------------------------------------------------- heroes

    static constexpr Property<std::vector<int>, &get_OWNED_CHARACTERS, &set_OWNED_CHARACTERS> OWNED_CHARACTERS{};
    // The hero to play: the trial hero while one is set, else the equipped one. A write ends any trial.
    static constexpr Property<int, &get_EQUIPPED_CHARACTER, &set_EQUIPPED_CHARACTER> EQUIPPED_CHARACTER{};
    // The trial hero, -1 when no trial runs.
    static constexpr Property<int, &get_TRY_CHARACTER, &set_TRY_CHARACTER> TRY_CHARACTER{};
    // The trial skin, -1 for none.
    static constexpr Property<int, &get_TRY_SKIN, &set_TRY_SKIN> TRY_SKIN{};
    // Upgrades and evolutions done; a write advances the UpgradeHero daily quest by one.
    static constexpr Property<int, &get_UPGRADE_NUM, &set_UPGRADE_NUM> UPGRADE_NUM{};

    static bool CheckOwnedCharacter(int _id);
    // Unlocks a hero (nothing when it is owned); setNoti has no effect.
    static void BuyCharacter(int _id, bool setNoti = false);
    // The hero record: evolve stage, HP level, damage level, skill level.
    static std::array<int, 4> GetCharacterUpgrade(int _id);
    static void SetCharacterUpgrade(int _id, std::span<const int> _upgrade);
    static int GetEvolve(int _id);
    static int GetCharacterFragment(int _id);
    static void SetCharacterFragment(int _id, int _count);
    // Fragments needed for the next step: 10 to unlock, else by stage 20, 30, 50, 70, then 999.
    static int GetEvolveRequirement(int _id);
    static bool GetEvolvable(int _id);
    // Unlocks or evolves the hero, taking the fragments when there are enough; refuses at the last stage.
    static void Evolve(int _id);
    // The stat factor of the hero's stage: 1.0, 1.1, 1.3, 1.6, 2.0.
    static float GetEvolveFactor(int _id);
    static int GetUpgradeLevelHP(int _id);
    static int GetUpgradeLevelDmg(int _id);
    static int GetUpgradeLevelSkill(int _id);
    // The hero's stats in a level (0 for a hero the catalogue does not know).
    static int GetUpgradedHP(int _id);
    static int GetUpgradedDmg(int _id);
    static float GetUpgradedSkill(int _id);
    // Gold for the next HP or damage level, gems for the next skill level.
    static int GetUpgradeHPCost(int _id);
    static int GetUpgradeDmgCost(int _id);
    static int GetUpgradeSkillCost(int _id);
    static bool GetUpgradableHP(int _id);
    static bool GetUpgradableDmg(int _id);
    static bool GetUpgradableSkill(int _id);
    // Pays for and raises one level; false with a notice when capped or too poor.
    static bool UpgradeHP(int _id);
    static bool UpgradeDmg(int _id);
    static bool UpgradeSkill(int _id);

    // The four skin flags of a hero.
    static std::array<int, 4> GetCharacterSkins(int _id);
    static void SetCharacterSkins(int _id, std::span<const int> _skins);
    static void BuyCharacterSkin(int _id, int _skin);
    // Owned when subscribed or when the flag is set.
    static bool CheckOwnedSkin(int _id, int _skin);
    // Every skin 0..3 of every hero 0..7 owned.
    static bool CheckOwnedAllSkin();
    // "{hero}_{skin}" for each skin whose stored flag is 0.
    static std::vector<std::string> GetUnownedSkin(int _id);
    static int GetCurrentSkin(int _id);
    static void SetCurrentSkin(int _id, int _skin);

    // ---------------------------------------------------------------- achievements

    static constexpr Property<int, &get_OPEN_CHEST_NUM, &set_OPEN_CHEST_NUM> OPEN_CHEST_NUM{};
    static constexpr Property<int, &get_KILL_ENEMY_NUM, &set_KILL_ENEMY_NUM> KILL_ENEMY_NUM{};
    static constexpr Property<int, &get_DEAD_NUM, &set_DEAD_NUM> DEAD_NUM{};
    static constexpr Property<bool, &get_CAN_CLAIM_REWARD_ACHIEVEMENT, &set_CAN_CLAIM_REWARD_ACHIEVEMENT>
        CAN_CLAIM_REWARD_ACHIEVEMENT{};

    // The counter an achievement goal follows.
    static int GetNumberAchievementByType(GoalType type);
    // The index of the goal's next unclaimed milestone (kept under the goal's name).
    static int GetAchievementClaimedIndex(GoalType type);
    static void SetAchievementClaimedIndex(GoalType type, int index);
    // Sets the achievement badge when the goal's next milestone is reached; posts DoneQuest while a
    // milestone is left.
    static void CheckCanClaimRewardAchievement(GoalType type);

    // ---------------------------------------------------------------- daily systems

    // The date-time text of the last daily reset (yesterday while never stored). A write stores it,
    // posts LoginDate (whose listener runs the reset) and completes the Login quest.
    static constexpr Property<std::string, &get_LOGIN_DATE, &set_LOGIN_DATE> LOGIN_DATE{};
    // Today's daily points; a write refreshes the quest screen when it exists.
    static constexpr Property<int, &get_DAILY_QUEST_POINT, &set_DAILY_QUEST_POINT> DAILY_QUEST_POINT{};
    // The 20-, 40- and 60-point chests can still be taken today.
    static constexpr Property<bool, &get_DAILY_CHEST_POINT_1, &set_DAILY_CHEST_POINT_1> DAILY_CHEST_POINT_1{};
    static constexpr Property<bool, &get_DAILY_CHEST_POINT_2, &set_DAILY_CHEST_POINT_2> DAILY_CHEST_POINT_2{};
    static constexpr Property<bool, &get_DAILY_CHEST_POINT_3, &set_DAILY_CHEST_POINT_3> DAILY_CHEST_POINT_3{};
    static constexpr Property<bool, &get_CAN_CLAIM_REWARD_DAILY_QUEST, &set_CAN_CLAIM_REWARD_DAILY_QUEST>
        CAN_CLAIM_REWARD_DAILY_QUEST{};
    // Chests opened by ad today (0..5); a rise counts opened chests; posts UpdateKey.
    static constexpr Property<int, &get_CHEST_ADS_COUNT, &set_CHEST_ADS_COUNT> CHEST_ADS_COUNT{};
    // Gold and gem rewards taken by ad today (0..5).
    static constexpr Property<int, &get_GOLD_ADS_COUNT, &set_GOLD_ADS_COUNT> GOLD_ADS_COUNT{};
    static constexpr Property<int, &get_GEM_ADS_COUNT, &set_GEM_ADS_COUNT> GEM_ADS_COUNT{};
    // The next free-shop item (0..8, 8 = all taken); a larger value is ignored.
    static constexpr Property<int, &get_CURRENT_INDEX_FREE_SHOP, &set_CURRENT_INDEX_FREE_SHOP>
        CURRENT_INDEX_FREE_SHOP{};
    static constexpr ReadOnlyProperty<bool, &get_CAN_OPEN_FREE_SHOP> CAN_OPEN_FREE_SHOP{};
    // The subscriber's daily gem popup is due.
    static constexpr Property<bool, &get_IS_SHOW_GET_GEM_POPUP, &set_IS_SHOW_GET_GEM_POPUP> IS_SHOW_GET_GEM_POPUP{};
    // When the last daily login reward was taken (yesterday while never stored).
    static constexpr Property<DateTime, &get_DAILY_REWARD_TIME, &set_DAILY_REWARD_TIME> DAILY_REWARD_TIME{};
    // The next day of the 7-day cycle; writing 7 completes a cycle and stores 0.
    static constexpr Property<int, &get_DAILY_REWARD_INDEX, &set_DAILY_REWARD_INDEX> DAILY_REWARD_INDEX{};
    static constexpr ReadOnlyProperty<int, &get_DAILY_REWARD_CYCLE_COUNT> DAILY_REWARD_CYCLE_COUNT{};
    // The hero-skin pair offered in the current cycle; empty when none.
    static constexpr Property<std::string, &get_DAILY_REWARD_SKIN, &set_DAILY_REWARD_SKIN> DAILY_REWARD_SKIN{};
    // The hero-skin pairs on offer as gifts; empty when none.
    static constexpr ReadOnlyProperty<std::vector<std::string>, &get_GIFT_SKINS> GIFT_SKINS{};
    // Ads watched and claims per gift slot.
    static constexpr Property<std::vector<int>, &get_GIFT_ADS_COUNT, &set_GIFT_ADS_COUNT> GIFT_ADS_COUNT{};
    static constexpr Property<std::vector<int>, &get_GIFT_CLAIMED, &set_GIFT_CLAIMED> GIFT_CLAIMED{};
    // The date-time text of the last gift refresh (now, stored, when never stored).
    static constexpr Property<std::string, &get_LAST_AUTO_REFRESH_TIME, &set_LAST_AUTO_REFRESH_TIME>
        LAST_AUTO_REFRESH_TIME{};
    // The date-time text of the last free spin (now - 100 days, stored, when never stored or unreadable).
    static constexpr Property<std::string, &get_LAST_SPIN, &set_LAST_SPIN> LAST_SPIN{};
    static constexpr Property<int, &get_SPIN_COUNT, &set_SPIN_COUNT> SPIN_COUNT{};
    static constexpr ReadOnlyProperty<bool, &get_LOTTERY_OPENED> LOTTERY_OPENED{};

    // The daily reset of counters, points, chests, the free shop and the daily quests.
    static void RestartToday();
    // The JSON text of a daily quest's record ({false, 0, type} while never stored).
    static std::string GetDailyQuest(GameConst::DailyQuestType type);
    // Stores a record under its own quest type, then checks its claim badge.
    static void SetDailyQuest(const DailyQuestConfig& dailyQuest);
    static void AddDailyQuestByType(GameConst::DailyQuestType type, int numAdd);
    static void CompletedDailyQuestByType(GameConst::DailyQuestType type, bool isCompleted);
    // Sets the daily-quest badge when the quest's goal is reached unclaimed; posts DoneQuest.
    static void CheckCanClaimRewardDailyQuest(GameConst::DailyQuestType type);
    // The lock frame of a gift slot (1..5) is closed.
    static bool GetUnlockFrameGift(int slotNum);
    static void SetUnlockFrameGift(int slotNum, bool value);
    // Draws a new set of up to five gift skins and clears the slots' ads and claims.
    static void RefreshGiftSkin();
    static bool GetSpinMilestone(int _milestoneIndex);
    static void SetSpinMilestone(bool value, int _milestoneIndex);

    // ---------------------------------------------------------------- time

    // Measures the offset to network time with one SNTP query (blocking, about a second at most) and
    // returns the network time; on failure the device time, with the offset unchanged.
    static DateTime GetNetworkTime();
    // "Now": the device clock plus the network offset.
    static DateTime GetDateTimeNow();
    // Where GetNetworkTime asks (or that it asks nowhere).
    static void SetTimeServer(TimeServerSetting setting);
    static const TimeServerSetting& TimeServer();

    // ---------------------------------------------------------------- utilities

    // Shuffles a list in place: item i swaps with a uniform pick from i to the end.
    template <class T> static void Shuffle(std::vector<T>& ts) {
        const int n = static_cast<int>(ts.size());
        for (int i = 0; i < n - 1; ++i) {
            const int j = Random::Range(i, n);
            std::swap(ts[static_cast<size_t>(i)], ts[static_cast<size_t>(j)]);
        }
    }
};

} // namespace game
