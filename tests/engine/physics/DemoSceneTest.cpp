/*
 * Runs the demo scene for 500 frames, then checks that nothing was logged at warning level or
 * above and that the bodies stayed inside the walls.
 */
#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

using namespace physicstest;

namespace {

TEST_F(PhysicsTest, DemoSceneSettlesInsideItsWalls) {
    // The sink is a lambda without captures, so it can reach this string only because it is
    // static. Clearing it drops text from an earlier run in the same process.
    static std::string errors;
    errors.clear();
    eng::Log::SetSink(
        [](eng::LogLevel level, std::string_view line, void*) {
            if (level >= eng::LogLevel::Warning) errors += std::string(line) + "\n";
        },
        nullptr);
    std::string error;
    auto scene = eng::SceneLoader::BuildScene(engine.dataDir() + "/scenes/PhysicsDemo.json", "PhysicsDemo", -1, error);
    ASSERT_TRUE(scene) << error;
    engine.ActivateScene(std::move(scene));
    // Ten simulated seconds at 0.02 s a frame.
    Steps(500);
    eng::Log::SetSink(nullptr, nullptr);
    EXPECT_EQ(errors, "");

    auto bodies = engine.FindObjectsOfType<eng::Rigidbody2D>();
    ASSERT_GT(bodies.size(), 20u);
    for (eng::Rigidbody2D* rb : bodies) {
        eng::Vector2 p = rb->position();
        EXPECT_GT(p.y, -4.1f) << rb->name() << " stays on the ground";
        EXPECT_GT(p.x, -15.0f) << rb->name();
        EXPECT_LT(p.x, 15.0f) << rb->name();
    }
    // The chain swung down from its hook and hangs there.
    eng::GameObject* weight = engine.Find("Chain/Weight");
    ASSERT_NE(weight, nullptr);
    EXPECT_LT(weight->transform().position().y, 4.0f);
}

} // namespace
