// Energy regeneration over short and long absences, the countdown, the setter's clock rule and the
// regenerator's daily refill reset.
#include "ProfileFixture.h"

#include "core/profile/EnergyManager.h"

namespace profile_test {
namespace {

using game::TimeSpan;

// Leaves a profile with a given energy and regeneration clock, lets the regenerator run frame by
// frame and compares what is stored and posted with worked values. The state is kept in Config and
// its store, not in the fixture, so a case writes it, clears the recorded posts and then runs a
// frame or writes energy through the setter. The expected values describe a cap of 80, one point
// per six minutes and a clock that restarts when energy is written from the cap or above. The last
// two tests start regenerators of their own to cover the daily counters and duplicate
// regenerators.
class EnergyTest : public ProfileFixture {
protected:
    // Sets energy and the regeneration clock directly, as a previous run left them.
    void Leave(int energy, std::chrono::seconds clockAge) {
        // Goes to the store key instead of the Config setter, which would post UpdateEnergy and,
        // from 80 upwards, move the clock.
        store().SetInt("energy_amount", energy);
        Config::ENERGY_LAST_ADDED_TIME = now - clockAge;
    }
    void StartRegenerator() { engine_->CreateGameObject("EnergyManager")->AddComponent<game::EnergyManager>(); }
    // Seconds carried by the latest countdown post. Assert the post first, because there may be no
    // payload to read.
    double Countdown() const { return lastPayload.at(EventID::EnergyCountdown).As<TimeSpan>().count(); }
    std::chrono::seconds ClockAge() const {
        return std::chrono::duration_cast<std::chrono::seconds>(now - Config::ENERGY_LAST_ADDED_TIME.Get());
    }
};

TEST_F(EnergyTest, RegeneratesOnePointEverySixMinutesUpToTheCap) {
    struct Frame {
        int energy;
        std::chrono::seconds clockAge;
        std::optional<double> countdown;
    };
    struct Case {
        const char* what;
        int energy;
        std::chrono::seconds clockAge;
        std::vector<Frame> frames;
    };
    // A long absence may take several frames. Eighteen minutes hold three points: the first frame
    // pays two and leaves six minutes on the clock, the second pays the third, and the third posts
    // the countdown. The payload is the time already elapsed, so five minutes give 300, not the 60
    // seconds left. Reaching 80 drops the remainder, while 85 is above the cap and keeps even its
    // clock.
    const Case cases[] = {
        {"70, five minutes", 70, 5min, {{70, 5min, 300.0}}},
        {"79, thirteen minutes", 79, 13min, {{80, 0s, 0.0}, {80, 0s, std::nullopt}}},
        {"50, eighteen minutes", 50, 18min, {{52, 6min, std::nullopt}, {53, 0s, std::nullopt}, {53, 0s, 0.0}}},
        {"20, ten hours", 20, 10h, {{70, 300min, std::nullopt}, {80, 0s, 0.0}, {80, 0s, std::nullopt}}},
        {"79, three days", 79, 72h, {{80, 0s, 0.0}}},
        {"85 after a refill", 85, 2h, {{85, 2h, std::nullopt}}},
        {"clock ahead of now", 40, -1h, {{40, 0s, 0.0}, {40, 0s, 0.0}}},
    };
    StartRegenerator();
    for (const Case& c : cases) {
        Leave(c.energy, c.clockAge);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            ClearRecords();
            engine_->RunFrame();
            const Frame& want = c.frames[f];
            EXPECT_EQ(Config::ENERGY, want.energy) << c.what << ", frame " << f;
            EXPECT_EQ(ClockAge(), want.clockAge) << c.what << ", frame " << f;
            if (want.countdown) {
                // An ASSERT, since Countdown on the next line needs the payload of this post.
                ASSERT_EQ(Posts(EventID::EnergyCountdown), 1) << c.what << ", frame " << f;
                EXPECT_DOUBLE_EQ(Countdown(), *want.countdown) << c.what << ", frame " << f;
            } else {
                EXPECT_EQ(Posts(EventID::EnergyCountdown), 0) << c.what << ", frame " << f;
            }
        }
    }
    // Each point goes through the setter.
    Leave(78, 24min);
    ClearRecords();
    engine_->RunFrame();
    EXPECT_EQ(Posts(EventID::UpdateEnergy), 2);
}

TEST_F(EnergyTest, WritesFromTheCapRestartTheClock) {
    struct Case {
        const char* what;
        int stored;
        int written;
        bool clockRestarts;
    };
    // The stored value decides, not the written one: 79 to 80 keeps the three-hour clock although
    // it arrives at the cap.
    const Case cases[] = {
        {"refill 80 to 90", 80, 90, true}, {"spend 10 of 90", 90, 80, true}, {"spend 10 of 80", 80, 70, true},
        {"60 to 50", 60, 50, false},       {"79 to 80", 79, 80, false},
    };
    for (const Case& c : cases) {
        Leave(c.stored, 3h);
        ClearRecords();
        Config::ENERGY = c.written;
        EXPECT_EQ(Config::ENERGY, c.written) << c.what;
        EXPECT_EQ(ClockAge(), c.clockRestarts ? 0s : std::chrono::seconds(3h)) << c.what;
        EXPECT_EQ(Posts(EventID::UpdateEnergy), 1) << c.what;
    }

    // From 90 down to 80 there is still nothing to regenerate; from 80 down the clock runs.
    StartRegenerator();
    Leave(90, 0s);
    Config::ENERGY -= 10;
    now += 7min;
    engine_->RunFrame();
    EXPECT_EQ(Config::ENERGY, 80);
    Config::ENERGY -= 10;
    now += 7min;
    engine_->RunFrame();
    EXPECT_EQ(Config::ENERGY, 71);
    // Seven minutes less the six paid for. A clock still running from the first spend would show
    // more.
    EXPECT_EQ(ClockAge(), 1min);
}

TEST_F(EnergyTest, FirstFrameOfANewDayResetsTheRefillCounters) {
    struct Case {
        const char* what;
        std::optional<const char*> lastStart;
        bool resets;
    };
    // The calendar date counts, not a span of 24 hours: 23:59 yesterday resets, 00:10 today does
    // not.
    const Case cases[] = {
        {"never started", std::nullopt, false},
        {"earlier today", "06/15/2024 00:10:00", false},
        {"yesterday late", "06/14/2024 23:59:00", true},
    };
    for (const Case& c : cases) {
        store().DeleteAll();
        if (c.lastStart) Config::ENERGY_RESET = LocalTime(*c.lastStart);
        Config::ENERGY_ADS_COUNT = 3;
        Config::ENERGY_GEM_COUNT = 5;
        auto* go = engine_->CreateGameObject("EnergyManager");
        go->AddComponent<game::EnergyManager>();
        engine_->RunFrame();
        EXPECT_EQ(Config::ENERGY_ADS_COUNT, c.resets ? 0 : 3) << c.what;
        EXPECT_EQ(Config::ENERGY_GEM_COUNT, c.resets ? 0 : 5) << c.what;
        // The start time is stamped in all three cases, including those that reset nothing.
        EXPECT_EQ(store().GetString("energy_reset"), game::DateTimeText::Format(now)) << c.what;
        // Removed so that the next case's frame is run by its own regenerator alone.
        engine_->DestroyImmediate(go);
    }
}

TEST_F(EnergyTest, ASecondRegeneratorDoesNotPayTwice) {
    StartRegenerator();
    StartRegenerator();
    // Six minutes are worth a single point, so two payments would show as 52.
    Leave(50, 6min);
    engine_->RunFrame();
    engine_->RunFrame();
    EXPECT_EQ(Config::ENERGY, 51);
}

} // namespace
} // namespace profile_test
