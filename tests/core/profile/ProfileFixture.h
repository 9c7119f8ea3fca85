/*
 * Gives each profile test a real preference store on disk and a view of what the profile code
 * sends out. SetUp makes the folder, hooks the log, starts the engine on that folder, opens Config
 * on the engine and then hands it the catalogue; TearDown undoes this before the members die,
 * because Config, the dispatcher and the log are shared by the whole process. Tests usually write
 * raw values through store(), read them back through Config, and then look at posts, lastPayload
 * and logs, which the listeners and the log sink fill. Time moves only when a test assigns to now.
 */
#pragma once
// A fresh profile in its own temporary folder, a headless engine whose device clock the test moves,
// a recorder of bus events and log lines, and a small catalogue of eight heroes with one achievement
// per goal and one daily quest per type.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "core/profile/ProfileCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace profile_test {

using game::Config;
using game::DateTime;
using game::EventID;
using namespace std::chrono_literals;

// A local time that lies in no summer-time change in either hemisphere's usual rules.
inline DateTime LocalTime(const char* text) {
    auto t = game::DateTimeText::Parse(text);
    // A bad text is marked as a failure without stopping, since ASSERT_TRUE cannot be used in a
    // function that returns a value. The fallback below keeps the caller going; this function also
    // sets the initial value of a fixture member.
    EXPECT_TRUE(t.has_value()) << text;
    return t.value_or(DateTime{});
}

inline game::AssetCatalogue MakeCatalogue() {
    game::AssetCatalogue catalogue;
    const game::Tier tiers[8] = {game::Tier::S, game::Tier::A, game::Tier::B, game::Tier::C,
                                 game::Tier::S, game::Tier::A, game::Tier::B, game::Tier::C};
    // Each ID equals the hero's index, and all heroes share the same stats so that expected values
    // are easy to work out. Tests rely on 7 being the highest known ID.
    for (int id = 0; id < 8; ++id) {
        game::ScriptableCharacter hero;
        hero.ID = id;
        hero.tier = tiers[id];
        hero.baseCharacterHP = 100;
        hero.HPPerUpgrade = 10;
        hero.baseDmg = 20;
        hero.dmgPerUpgrade = 2;
        hero.baseSkillFactor = 1.0f;
        hero.skillFactorPerUpgrade = 0.1f;
        catalogue.charactersList.push_back(hero);
    }
    // Looping over the enum's count gives a new goal type its achievement without an edit here.
    for (size_t g = 0; g < game::EnumCount<game::GoalType>(); ++g) {
        game::AchievementSO achievement;
        achievement.goalType = static_cast<game::GoalType>(g);
        achievement.milestones = {{"first", 10, {}}, {"second", 100, {}}};
        catalogue.achievementList.push_back(achievement);
    }
    for (size_t t = 0; t < game::EnumCount<game::GameConst::DailyQuestType>(); ++t) {
        game::DailyQuestSO quest;
        quest.goalType = static_cast<game::GameConst::DailyQuestType>(t);
        quest.milestone.goal = 3;
        catalogue.dailyQuestList.push_back(quest);
    }
    return catalogue;
}

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A random part in the name keeps tests that run at the same time in separate processes
        // out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
            ("profile-test-" + std::to_string(std::random_device{}()) + "-" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(dir_);
        // Set before the engine exists, so that lines logged while it starts and while the store
        // opens are recorded too.
        eng::Log::SetSink(&ProfileFixture::Sink, this);
        engine_ = std::make_unique<eng::Engine>(eng::EngineOptions{.headless = true, .userDataDir = dir_.string()});
        // The clock reads the member on each call, so a test moves time by assigning to it, with
        // no need to set the clock again.
        engine_->SetDeviceClock([this] { return now; });
        // If opening fails, GoogleTest skips the test body but still runs TearDown.
        ASSERT_TRUE(Config::Open(*engine_));
        Config::SetCatalogue(&view_);
        // Covers the ids from 0 up to BuySpecialOffer; an event numbered after that one would go
        // unrecorded until this bound is moved.
        for (int id = 0; id <= static_cast<int>(EventID::BuySpecialOffer); ++id) {
            const auto eventId = static_cast<EventID>(id);
            game::EventDispatcher::Instance().RegisterListener(
                eventId, game::EventCallback::Lambda(this, [this, eventId](const game::EventPayload& p) {
                    posts[eventId] += 1;
                    lastPayload[eventId] = p;
                }));
        }
    }

    void TearDown() override {
        // Config holds a pointer to a member of this fixture, so it must let go of it before the
        // fixture is destroyed.
        Config::SetCatalogue(nullptr);
        Config::NoAdsPurchased.Clear();
        Config::Close();
        engine_.reset();
        // Unhooked after the engine is gone, so its closing lines are still caught, and before
        // this object dies, since the sink writes into it.
        eng::Log::SetSink(nullptr, nullptr);
        // With an error code, a folder that cannot be removed does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static void Sink(eng::LogLevel, std::string_view line, void* user) {
        static_cast<ProfileFixture*>(user)->logs.emplace_back(line);
    }

    bool Logged(std::string_view part) const {
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    eng::PreferenceStore& store() { return Config::Store(); }
    int Posts(EventID id) const {
        auto it = posts.find(id);
        return it == posts.end() ? 0 : it->second;
    }
    // lastPayload keeps its entries, so check Posts before trusting a payload after a clear.
    void ClearRecords() {
        posts.clear();
        logs.clear();
    }
    // Reopens the same store file, as a new run of the game would.
    void Reopen() {
        // The engine, its clock, the listeners and the catalogue stay as they are; only the store
        // is closed and opened again.
        Config::Close();
        ASSERT_TRUE(Config::Open(*engine_));
    }

    DateTime now = LocalTime("06/15/2024 12:00:00");
    std::map<EventID, int> posts;
    std::map<EventID, game::EventPayload> lastPayload;
    std::vector<std::string> logs;
    game::AssetCatalogue catalogue_ = MakeCatalogue();
    // Must stay below catalogue_, since members are initialised in the order of their declaration
    // and the view is built from it.
    game::AssetCatalogueView view_{catalogue_};
    std::filesystem::path dir_;
    std::unique_ptr<eng::Engine> engine_;
};

} // namespace profile_test
