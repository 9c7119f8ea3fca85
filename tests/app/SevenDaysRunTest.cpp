// A week of play: one run of the game a day on the same data folder, the device clock a day on each time.
// In the menu the driver collects the login reward the game opens and takes the wheel's free spin, then
// quits; the profile then holds exactly what the seven days paid, read from the screens' own data.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "core/profile/ProfileKeys.h"
#include "meta/daily/DailyRewardPanel.h"

namespace {

using apptest::GameRun;
namespace keys = game::ProfileKeys;
using nlohmann::json;

// What the profile holds of the goods the login reward and the wheel pay. The driver opens a chest with each
// key it holds, so the keys count held or used.
struct Goods {
    int gold = 0, gem = 0, keysHeldOrUsed = 0, skins = 0;

    static Goods Held(const eng::PreferenceStore& store) {
        auto get = [&store](const keys::IntKey& key) { return store.GetInt(std::string(key.name), key.fallback); };
        const int keysHeld = get(keys::silverKey) + get(keys::goldenKey) + get(keys::luckyKey);
        Goods held{get(keys::gold), get(keys::gem), keysHeld + get(keys::openChest), 0};
        for (int hero = 0; hero < 8; ++hero) {
            const std::string owned = store.GetString(std::string(keys::ownedSkin.name) + std::to_string(hero),
                                                      std::string(keys::ownedSkin.fallback));
            held.skins += static_cast<int>(std::count(owned.begin(), owned.end(), '1'));
        }
        return held;
    }
    // A prize of the login row or the wheel, as the screens' data name it.
    void Add(const json& prize, bool loginRow) {
        const std::string name = prize.at("prizeName");
        const int quantity = prize.at("quantity");
        if (name == "Gold") gold += quantity;
        else if (name == "Gem") gem += quantity;
        else if (name == "SilverChest" || name == "GoldChest") keysHeldOrUsed += quantity;
        else if (name == "Skin") {
            skins += 1;
            // The row's skin day adds gems and a lucky key.
            if (loginRow) {
                gem += game::DailyRewardPanel::kSkinDayGems;
                keysHeldOrUsed += 1;
            }
        }
    }
    void AddMilestone(const json& reward) {
        const std::string type = reward.at("type");
        const int amount = reward.at("amount");
        if (type == "Gem") gem += amount;
        else if (type == "Gold") gold += amount;
        else if (type == "GoldenKey") keysHeldOrUsed += amount;
    }
    bool operator==(const Goods&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Goods& g) {
    return os << "gold " << g.gold << ", gems " << g.gem << ", keys held or used " << g.keysHeldOrUsed << ", skins "
              << g.skins;
}

// The component of a prefab's root that holds `field`.
json PrefabComponent(const std::string& prefab, const std::string& field) {
    std::ifstream in(std::string(GAME_SOURCE_DIR "/data/prefabs/") + prefab + ".json");
    const json root = json::parse(in);
    for (const json& component : root.at("components"))
        if (component.contains(field)) return component;
    return json::object();
}

Goods HeldNow(const GameRun& run) {
    eng::PreferenceStore store; // closed again before the next run takes the folder
    EXPECT_TRUE(store.Open(run.ProfilePath().string()));
    return Goods::Held(store);
}

// The wheel's prize of a run, as its "You got N" line (counted from 1) names it.
std::optional<int> WheelPrize(const std::vector<std::string>& lines) {
    std::optional<int> prize;
    for (const auto& line : lines)
        if (line.rfind("You got ", 0) == 0) {
            EXPECT_FALSE(prize) << "two spins in one run";
            prize = std::stoi(line.substr(8)) - 1;
        }
    return prize;
}

TEST(SevenDays, EachDaysRunCollectsTheLoginRewardAndOneSpin) {
    const json loginRow = PrefabComponent("DailyRewardPanel", "prizes").at("prizes");
    const json wheel = PrefabComponent("LuckySpinPanel", "prizes");
    ASSERT_EQ(loginRow.size(), 7u);
    GameRun run;
    {
        // A player past the first levels, with the first hero, who has never collected a login reward.
        eng::PreferenceStore seed;
        ASSERT_TRUE(seed.Open(run.ProfilePath().string()));
        seed.SetInt("normal_level_unlocked", 5);
        seed.SetInt("current_level", 5);
        seed.SetString("owned_characters", "0");
        seed.SetInt("equipped_character", 0);
    }
    Goods expected = HeldNow(run);
    int spins = 0;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        game::GameOptions options = run.Options();
        options.autoplay = true;
        options.lastLevel = 4; // every level to play is played: the driver quits in the menu
        options.deviceTime = "2026-03-0" + std::to_string(day + 1) + "T09:00:00";
        run.lines.clear();
        run.Run(options, false);
        ASSERT_EQ(run.exitCode, 0) << "the run stalled";
        expected.Add(loginRow.at(static_cast<size_t>(day)), true);
        const std::optional<int> prize = WheelPrize(run.lines);
        ASSERT_TRUE(prize) << "no spin";
        expected.Add(wheel.at("prizes").at(static_cast<size_t>(*prize)), false);
        ++spins;
        for (const json& milestone : wheel.at("progressMilestone"))
            if (milestone.at("goal") == spins) expected.AddMilestone(milestone.at("reward"));
        EXPECT_EQ(HeldNow(run), expected);
    }
    eng::PreferenceStore left;
    ASSERT_TRUE(left.Open(run.ProfilePath().string()));
    EXPECT_EQ(left.GetInt(std::string(keys::spinCount.name)), 7);
    EXPECT_EQ(left.GetInt(std::string(keys::dailyRewardIndex.name)), 0) << "the row starts over after a week";
}

} // namespace
