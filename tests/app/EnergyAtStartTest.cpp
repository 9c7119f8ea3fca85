// The game regenerates energy from its start: a profile whose energy clock stood still for an hour (the
// device clock moved on while the game was closed) is paid the points due, up to the cap, once the game
// runs from the start scene.
#include "GameRun.h"

#include <chrono>

#include "core/profile/DateTimeText.h"

namespace {

using apptest::GameRun;

TEST(EnergyAtStart, AnHourAwayIsPaidOnceTheGameRunsFromTheStartScene) {
    struct Case {
        const char* name;
        int energy;
        int expected;
    };
    const Case cases[] = {
        {"ten points for an hour", 50, 60},
        {"no further than the cap", 75, 80},
        {"a refill above the cap waits", 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run;
        const auto hourAgo = std::chrono::system_clock::now() - std::chrono::hours(1);
        {
            eng::PreferenceStore seed;
            ASSERT_TRUE(seed.Open(run.ProfilePath().string()));
            seed.SetInt("energy_amount", c.energy);
            seed.SetString("energy_last_time_added", game::DateTimeText::Format(hourAgo));
        }
        game::GameOptions options = run.Options();
        options.frames = 120; // two seconds in "Splash" and on
        run.Run(options);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.store.GetInt("energy_amount"), c.expected);
    }
}

} // namespace
