// Every skeleton file the game ships fires its named events at the times written in it: enemies attack,
// bosses throw and heroes step on those events, so timelines added to a file must not move them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace {

namespace fs = std::filesystem;

TEST(SkeletonFiles, EveryAnimationFiresItsEventsAtTheTimesTheFileGives) {
    constexpr float kStep = 1.0f / 64;
    int files = 0;
    for (const auto& file : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "data" / "skeletons")) {
        SCOPED_TRACE(file.path().filename().string());
        std::ifstream in(file.path());
        const eng::Json doc = eng::Json::parse(in);
        std::string error;
        auto data = eng::SkeletonData::FromJson(doc, file.path().stem().string(), error);
        ASSERT_TRUE(data) << error;
        ++files;
        for (auto it = doc["animations"].begin(); it != doc["animations"].end(); ++it) {
            std::vector<std::pair<std::string, float>> written;
            for (const auto& e : it->value("events", eng::Json::array()))
                written.emplace_back(e["name"].get<std::string>(), e.value("time", 0.0f));
            std::stable_sort(written.begin(), written.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
            eng::Skeleton skeleton(data);
            eng::AnimationState state(data);
            std::vector<std::pair<std::string, float>> fired;
            float now = 0;
            state.AddEventListener([&](eng::TrackEntry&, const eng::AnimationEvent& e) { fired.emplace_back(e.name(), now); });
            state.SetAnimation(0, it.key(), false);
            const float duration = it->value("duration", 0.0f);
            for (now = 0; now <= duration + kStep; now += kStep) {
                state.Update(now == 0 ? 0 : kStep);
                state.Apply(skeleton); // posing never disturbs the events
            }
            ASSERT_EQ(fired.size(), written.size()) << it.key();
            for (size_t i = 0; i < fired.size(); ++i) {
                EXPECT_EQ(fired[i].first, written[i].first) << it.key();
                // Fired in the frame its time falls in.
                EXPECT_GE(fired[i].second + 1e-4f, written[i].second) << it.key() << " " << fired[i].first;
                EXPECT_LE(fired[i].second, written[i].second + kStep + 1e-4f) << it.key() << " " << fired[i].first;
            }
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
