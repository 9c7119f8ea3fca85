/*
 * Builds particle systems from JSON, runs a set number of frames and checks how many particles are
 * alive. One table covers emission over time, bursts, looping, lifetime and the particle cap;
 * further tests cover emission by distance and the way Play, Stop and Clear spread to child
 * systems. Counts are exact because the frame time is fixed, so a change in the order of ageing
 * and emitting within a frame can shift them.
 */
#include "RenderFixture.h"

#include "engine/render/ParticleSystem.h"

using namespace rendertest;
using eng::ParticleSystem;

namespace {

// At 50 frames per second; every emitter below is built from the same JSON the game loads.
struct EmissionCase {
    const char* what;
    // A fragment without outer braces; the test splices it in after the component's type, so it
    // must not begin or end with a comma.
    const char* system;                        // the component's fields
    std::vector<std::pair<int, int>> expected; // (frames run so far, living particles)
};

TEST_F(RenderTest, ParticleEmissionCountsOverTime) {
    // A frame lasts 0.02 s. Rate 25 gives half a particle per frame, so the first appears in frame
    // 2. With a lifetime of 0.49 s, 50 x 0.49 = 24.5 and the count settles at 25. The burst due at
    // 0.51 s fires in frame 26 (0.52 s) and its repeat at 0.61 s in frame 31 (0.62 s). A loop of 1
    // s starts again in frame 51, and a duration of 0.2 s allows 10 frames of one particle each.
    const std::vector<EmissionCase> cases = {
        {"rate over time",
         R"("emission": {"rateOverTime": 25}, "main": {"startLifetime": 10})",
         {{1, 0}, {2, 1}, {50, 25}, {100, 50}}},
        {"lifetime caps the living count at rate x lifetime",
         R"("emission": {"rateOverTime": 50}, "main": {"startLifetime": 0.49})",
         {{25, 25}, {100, 25}}},
        {"bursts fire at their time, with repeats",
         R"("emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}, {"time": 0.51, "count": 3, "cycles": 2, "interval": 0.1}]},
             "main": {"startLifetime": 10, "duration": 2, "looping": false})",
         {{1, 5}, {25, 5}, {26, 8}, {30, 8}, {31, 11}, {200, 11}}},
        {"a looping system repeats its bursts every cycle",
         R"("emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 4}]},
             "main": {"startLifetime": 10, "duration": 1, "looping": true})",
         {{1, 4}, {50, 4}, {51, 8}, {101, 12}}},
        {"a finished system stops emitting",
         R"("emission": {"rateOverTime": 50}, "main": {"startLifetime": 10, "duration": 0.2, "looping": false})",
         {{10, 10}, {60, 10}}},
        {"nothing without playOnAwake",
         R"("emission": {"rateOverTime": 50}, "main": {"playOnAwake": false})",
         {{20, 0}}},
        {"maxParticles caps the count",
         R"("emission": {"rateOverTime": 0, "bursts": [{"count": 50}]}, "main": {"maxParticles": 20})",
         {{1, 20}}},
    };
    for (const auto& c : cases) {
        std::string json =
            std::string(R"({"name": "Fx", "components": [{"type": "ParticleSystem", )") + c.system + "}]}";
        auto* go = Build(json.c_str());
        ASSERT_NE(go, nullptr) << c.what;
        auto* ps = go->GetComponent<ParticleSystem>();
        int ran = 0;
        for (auto [frames, count] : c.expected) {
            // Frame numbers in the table are totals, so only the difference is run: 1, 2, 50, 100
            // becomes 1, 1, 48 and 50.
            Frames(frames - ran);
            ran = frames;
            EXPECT_EQ(ps->particleCount(), count) << c.what << " after " << frames << " frames";
        }
        // Removed at once, so that no emitter from an earlier case is still running during the
        // next.
        engine.DestroyImmediate(go);
    }
}

TEST_F(RenderTest, RateOverDistanceEmitsAsTheEmitterMoves) {
    auto* go = Build(R"({"name": "Dust", "components": [{"type": "ParticleSystem",
        "emission": {"rateOverTime": 0, "rateOverDistance": 5}, "main": {"startLifetime": 10, "simulationSpace": "World"}}]})");
    auto* ps = go->GetComponent<ParticleSystem>();
    Frames(5);
    EXPECT_EQ(ps->particleCount(), 0) << "standing still";
    // Ten steps of 0.2 add up to 2 units. Each step is less than or equal to one particle's
    // spacing, so the distance has to be carried over correctly between frames.
    for (int i = 0; i < 10; ++i) {
        go->transform().Translate({0.2f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(ps->particleCount(), 10) << "2 units at 5 per unit";
    ps->emission.rateOverDistance = 0; // how the game turns dust off
    // With the rate still at 5 this jump would add 15 particles. It also takes the emitter 5 units
    // from its start, so a first particle still below x = 1 cannot have moved with it.
    go->transform().Translate({3, 0, 0});
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 10);
    // World-space particles stay where they were left.
    EXPECT_LT(ps->WorldPosition(ps->particles().front()).x, 1.0f);
}

TEST_F(RenderTest, PlayStopAndClearActOnChildSystemsTogether) {
    auto* go = Build(R"({"name": "Flame", "components": [{"type": "ParticleSystem", "emission": {"rateOverTime": 50},
            "main": {"playOnAwake": false, "startLifetime": 0.2, "startColor": "#FF8000"},
            "colorOverLifetime": {"enabled": true, "start": [1, 1, 1, 1], "end": [1, 1, 1, 0]}}],
        "children": [{"name": "Smoke", "components": [{"type": "ParticleSystem", "emission": {"rateOverTime": 50},
            "main": {"playOnAwake": false, "startLifetime": 0.2}}]}]})");
    auto* flame = go->GetComponent<ParticleSystem>();
    auto* smoke = go->transform().Find("Smoke")->gameObject().GetComponent<ParticleSystem>();
    flame->Play();
    EXPECT_TRUE(flame->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
    // One particle per frame with a lifetime of 10 frames: after 5 frames none has died, and the
    // oldest has begun to fade.
    Frames(5);
    EXPECT_GT(flame->particleCount(), 0);
    EXPECT_GT(smoke->particleCount(), 0);
    // Colour over life fades a particle from the start colour towards transparent.
    const auto& p = flame->particles().front();
    EXPECT_LT(flame->ColorOf(p).a, 1.0f);
    // Red starts at FF, which is 1, and is multiplied by 1 throughout, so only alpha changes.
    EXPECT_FLOAT_EQ(flame->ColorOf(p).r, 1.0f);

    // Stop ends emission but lets living particles run out, in the child as well. The 1 + 15
    // frames that follow outlast the 10-frame lifetime, after which neither system counts as
    // playing.
    flame->Stop();
    EXPECT_FALSE(smoke->isEmitting());
    int left = smoke->particleCount();
    Frames(1);
    EXPECT_LE(smoke->particleCount(), left) << "no new particles after Stop";
    EXPECT_TRUE(smoke->isPlaying()) << "still playing while particles live";
    Frames(15);
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_FALSE(flame->isPlaying());
    EXPECT_FALSE(smoke->isPlaying());

    flame->Play();
    Frames(3);
    // Clear removes the particles of both systems but does not end emission, which is why smoke is
    // still emitting at the last check.
    flame->Clear();
    EXPECT_EQ(flame->particleCount() + smoke->particleCount(), 0);
    flame->Play(false);
    flame->Stop(false);
    EXPECT_TRUE(smoke->isEmitting()) << "withChildren = false leaves the child alone";
}

} // namespace
