// The stall watch: a state that stays the same for the whole limit is a stall; any change, or a clock that
// runs back, starts the wait again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/level/StallWatch.h"

namespace {

struct Seen {
    double at;
    const char* state;
    bool stalled;
};

struct StallCase {
    const char* name;
    std::vector<Seen> seen;
};

TEST(StallWatch, ReportsOnlyAStateThatStoodStillForTheLimit) {
    const StallCase cases[] = {
        {"the same state for the whole limit", {{0, "a", false}, {29.9, "a", false}, {30, "a", true}, {31, "a", true}}},
        {"a change restarts the wait", {{0, "a", false}, {20, "b", false}, {49.9, "b", false}, {50, "b", true}}},
        {"going back to an earlier state is a change too",
         {{0, "a", false}, {10, "b", false}, {20, "a", false}, {49, "a", false}}},
        {"a clock that runs back restarts the wait",
         {{100, "a", false}, {5, "a", false}, {34, "a", false}, {35, "a", true}}},
        {"the first state seen late is not a stall", {{500, "a", false}, {529, "a", false}}},
    };
    for (const StallCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::StallWatch watch(30);
        for (const Seen& s : c.seen) EXPECT_EQ(watch.Note(s.state, s.at), s.stalled) << "at " << s.at;
    }
}

} // namespace
