// The hero body's running and jumping on a small course: acceleration and deceleration per physics step,
// held directions, the slow factor, the input lock, footsteps, air jumps, ledges, riding a moving
// platform, the finish line, auto-run levels and the scary debuff.
#include <algorithm>

#include "HeroFixture.h"
#include "engine/camera/FollowCamera.h"
#include "engine/input/Input.h"
#include "gameplay/level/CameraController.h"

namespace hero_test {
namespace {

// Notes what the movement reports at every physics step (it runs after the body's own components).
class StepProbe : public eng::Component {
public:
    // Must be set before the next physics step, because FixedUpdate reads through it without a
    // null check. Probe() sets it straight after adding the component.
    PlayerMovement* movement = nullptr;
    std::vector<float> speeds;
    void FixedUpdate() override { speeds.push_back(movement->currentSpeed); }
};

// Each test starts from a hero already standing still on the course with an empty trace, so the
// event and sound counts cover just what the test itself causes.
class PlayerMovementTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        BuildLevel();
        Settle();
        ClearTrace();
    }

    // Holds the given directions the way the HUD does: every frame, in this order.
    void Hold(std::initializer_list<int> directions, float seconds) {
        // Adding 0.5 rounds to the nearest whole frame instead of cutting off: 0.6 s gives 36.5,
        // so 36 frames. The directions are not withdrawn at the end, so the hero goes on running
        // after Hold returns until the test calls UnregisterDirection.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            for (int d : directions) movement->RegisterDirection(d);
            engine.RunFrame();
        }
    }
    // Call this before the movement to be measured, since speeds holds nothing from earlier steps.
    // The body owns the probe; the reference serves to read it afterwards.
    StepProbe& Probe() {
        auto* probe = body->AddComponent<StepProbe>();
        probe->movement = movement;
        return *probe;
    }
    float Vx() const { return rb->velocity().x; }
};

TEST_F(PlayerMovementTest, SpeedRisesAndFallsByItsRatesPerStep) {
    ASSERT_FLOAT_EQ(movement->maxSpeed, 7);
    ASSERT_FLOAT_EQ(movement->acceleration, 40);
    ASSERT_FLOAT_EQ(movement->deceleration, 50);
    StepProbe& probe = Probe();
    Hold({+1}, 0.6f);
    movement->UnregisterDirection(+1);
    Seconds(0.5f);

    // Per 0.02 s step: up by 0.8 to the top speed of 7, then down by 1.0 to 0.
    std::vector<float> expected;
    // Steps recorded before the run begins hold 0. They are skipped so that the expected ramp is
    // counted from the first accelerated step.
    size_t first = 0;
    while (first < probe.speeds.size() && probe.speeds[first] == 0) ++first;
    // A hero that never moved would leave first at the end, and the loop below would then compare
    // nothing. Passing here also proves that speeds is not empty, which back() needs.
    ASSERT_LT(first, probe.speeds.size());
    float s = 0;
    bool rising = true;
    for (size_t i = first; i < probe.speeds.size(); ++i) {
        // The first drop switches the model to braking for good, while equal speeds on the plateau
        // keep it rising. The test i > first also keeps i - 1 from wrapping around at index 0.
        if (rising && i > first && probe.speeds[i] < probe.speeds[i - 1]) rising = false;
        // Eight steps reach 6.4 and the ninth would reach 7.2, so it is cut to 7. Braking then
        // takes seven steps of 1.0, and the clamp holds the value at 0 afterwards.
        s = rising ? std::min(s + 0.8f, 7.0f) : std::max(s - 1.0f, 0.0f);
        EXPECT_NEAR(probe.speeds[i], s, 1e-4f) << "step " << i - first;
    }
    EXPECT_EQ(probe.speeds.back(), 0);
    EXPECT_NEAR(*std::max_element(probe.speeds.begin(), probe.speeds.end()), 7.0f, 1e-5f);
}

TEST_F(PlayerMovementTest, TheLastHeldDirectionWins) {
    // The body runs at the top speed less the step's ground friction.
    Hold({-1}, 0.5f);
    EXPECT_LT(Vx(), -6.5f);
    EXPECT_FALSE(stats->IsFacingRight());
    // Left is registered again in every frame here, yet right wins: registering a direction that
    // is already held does not move it to the end of the list.
    Hold({-1, +1}, 0.5f);
    EXPECT_GT(Vx(), 6.5f) << "left held, then right as well: runs right";
    EXPECT_TRUE(stats->IsFacingRight());
    movement->UnregisterDirection(+1);
    // Left is still in the list from before, so removing right is enough to turn the hero round.
    Hold({-1}, 0.5f);
    EXPECT_LT(Vx(), -6.5f) << "right released: runs left again";
    movement->UnregisterDirection(-1);
    Seconds(0.5f);
    // The commanded speed must reach exactly 0, while the rigid body gets a tolerance because
    // physics has its own say in the velocity.
    EXPECT_EQ(movement->currentSpeed, 0);
    EXPECT_NEAR(Vx(), 0, 0.5f);
    EXPECT_FALSE(stats->IsFacingRight()) << "it keeps facing where it last ran";
    EXPECT_EQ(stats->Velocity(), 0);
}

TEST_F(PlayerMovementTest, SlowFactorCapsTheSpeed) {
    movement->maxSpeed = 10;
    movement->OnDebuffStun(0.5f, false);
    StepProbe& probe = Probe();
    // The cap is 10 * 0.5 = 5. At 0.8 a step an uncapped hero would reach 10 after 13 steps, about
    // 0.26 s, so 1.5 s leaves ample time to exceed the limit.
    Hold({+1}, 1.5f);
    const float top = *std::max_element(probe.speeds.begin(), probe.speeds.end());
    EXPECT_LE(top, 5.0f);
    // Without this check a hero that did not move at all would pass the cap.
    EXPECT_GT(top, 0);
}

TEST_F(PlayerMovementTest, LockedInputEmptiesTheHeldList) {
    Hold({+1}, 0.2f);
    ASSERT_EQ(movement->inputDirections, std::vector<int>{1});
    struct Case {
        const char* what;
        bool disableInput;
        bool dead;
    };
    // Each case switches on one of the two conditions, which shows that either alone is enough to
    // refuse the direction and drop those already held.
    for (const Case& c : {Case{"input locked", true, false}, Case{"hero dead", false, true}}) {
        SCOPED_TRACE(c.what);
        // The list is refilled by hand, since the case before has emptied it and an empty list
        // would prove nothing.
        movement->inputDirections = {1};
        gm->disableInput = c.disableInput;
        stats->dead = c.dead;
        ClearTrace();
        movement->RegisterDirection(-1);
        EXPECT_TRUE(movement->inputDirections.empty());
        EXPECT_EQ(Count("event OnButtonMove"), 0);
    }
    gm->disableInput = false;
    stats->dead = false;
    ClearTrace();
    movement->RegisterDirection(-1);
    movement->RegisterDirection(-1);
    EXPECT_EQ(movement->inputDirections, std::vector<int>{-1}) << "each direction once";
    EXPECT_EQ(Count("event OnButtonMove"), 2) << "posted at every call";
}

TEST_F(PlayerMovementTest, FootstepsAtMostEveryIntervalAndOnlyOnTheGround) {
    Hold({+1}, 2.0f);
    // Five whole intervals of 0.35 s fit into 2 s. A sound right at the start makes six (0 to 1.75
    // s), and one that first comes after an interval makes five.
    const int steps = Count("sound Footstep");
    EXPECT_GE(steps, 5);
    EXPECT_LE(steps, 6); // 2 s / 0.35 s
    ClearTrace();
    jump->OnButtonJump();
    Hold({+1}, 0.3f);
    EXPECT_EQ(Count("sound Footstep"), 0) << "none in the air";
}

TEST_F(PlayerMovementTest, GroundJumpThenAirJumpsThenNothing) {
    ASSERT_EQ(jump->airJumpsCount, 1);
    // The take-off speed: an impulse changes the velocity by force divided by mass.
    const float impulse = static_cast<float>(jump->jumpForce) / rb->mass();
    struct Step {
        const char* what;
        bool jumps;
        int airJumpsLeft;
    };
    // The rows build on each other and must stay in this order. The ground jump leaves one air
    // jump, the second press spends it, and the third finds none.
    const Step steps[] = {{"ground jump", true, 1}, {"air jump", true, 0}, {"no jump left", false, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ClearTrace();
        // Starting from a fall of 1 shows that a jump replaces the vertical speed: the result is
        // the full impulse, not the impulse less 1. A refused jump leaves the -1 untouched.
        rb->SetVelocity({0, -1});
        jump->OnButtonJump();
        EXPECT_EQ(Count("event OnButtonJump"), 1) << "posted even when nothing happens";
        EXPECT_EQ(Count("sound Jump"), s.jumps ? 1 : 0);
        EXPECT_NEAR(rb->velocity().y, s.jumps ? impulse : -1.0f, 1e-4f);
        EXPECT_EQ(jump->availableAirJumpCount, s.airJumpsLeft);
        // A tenth of a second lifts the hero clear of the ground, so that the next press counts as
        // one in the air.
        Frames(6);
        EXPECT_FALSE(stats->Grounded());
    }
    Seconds(2);
    EXPECT_TRUE(stats->Grounded());
    EXPECT_EQ(jump->availableAirJumpCount, 0) << "landing does not give the air jumps back";

    gm->disableInput = true;
    ClearTrace();
    jump->OnButtonJump();
    // The lock refuses earlier than an empty jump count does: here not even OnButtonJump is
    // posted.
    EXPECT_TRUE(trace.empty()) << "refused while input is locked";
}

TEST_F(PlayerMovementTest, WalkingOffALedgeKeepsTheAirJumpsLeft) {
    struct Case {
        const char* what;
        bool groundJumpFirst;
        bool canAirJump;
    };
    // Air jumps are handed out by the ground jump, not by standing on the ground. Without one the
    // count stays 0 and the press past the ledge does nothing; after one, the unused air jump
    // survives the landing.
    for (const Case& c : {Case{"never jumped", false, false}, Case{"after a ground jump and landing", true, true}}) {
        SCOPED_TRACE(c.what);
        body->transform().SetPosition({46, 0.1f, 0});
        rb->SetVelocity({0, 0});
        // Both cases share one body, so the count is set back to keep the first case from feeding
        // the second.
        jump->availableAirJumpCount = 0;
        Settle();
        if (c.groundJumpFirst) {
            jump->OnButtonJump();
            Seconds(2);
            ASSERT_TRUE(stats->Grounded());
        }
        // The edge is 4 units away. In 0.9 s the hero covers more than 5, including the 0.18 s it
        // needs to reach top speed.
        Hold({+1}, 0.9f); // off the edge at x = 50
        ASSERT_FALSE(stats->Grounded());
        // The direction must be let go before the next case, or the hero would run on while it
        // settles and jumps on the spot.
        movement->UnregisterDirection(+1);
        ClearTrace();
        jump->OnButtonJump();
        EXPECT_EQ(Count("sound Jump"), c.canAirJump ? 1 : 0);
    }
}

TEST_F(PlayerMovementTest, RidesAMovingPlatformAndLeavesItByJumping) {
    eng::GameObject* platform = Floor(100, 104, 2, "MovingPlatform");
    body->transform().SetPosition({102, 2.5f, 0});
    rb->SetVelocity({0, 0});
    Seconds(0.5f);
    ASSERT_TRUE(stats->Grounded());
    EXPECT_EQ(body->transform().parent(), &platform->transform());
    EXPECT_EQ(jump->StandingOn(), &platform->transform());

    // Platforms are moved by tweens of their transform, once a frame.
    const float startX = body->transform().position().x;
    // Sixty moves of 2 * kFrame add up to 2 units. Nothing moves the body itself; it follows
    // because its transform is a child of the platform's.
    for (int i = 0; i < 60; ++i) {
        platform->transform().Translate({2 * kFrame, 0, 0});
        engine.RunFrame();
    }
    EXPECT_NEAR(body->transform().position().x - startX, 2.0f, 0.05f) << "carried along";
    EXPECT_EQ(body->transform().parent(), &platform->transform());

    jump->OnButtonJump();
    Frames(3);
    EXPECT_EQ(body->transform().parent(), nullptr);
    EXPECT_EQ(jump->StandingOn(), nullptr);
}

TEST_F(PlayerMovementTest, TheFinishPostsLevelClear) {
    eng::Json finish = eng::Json::parse(R"({"name": "Finish", "tag": "Finish", "position": [3, 1, 0],
        "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 4]}]})");
    ASSERT_NE(eng::SceneLoader::InstantiateJson(finish), nullptr);
    Hold({+1}, 1.0f);
    std::vector<std::string> win = Traced("sound Win");
    ASSERT_EQ(win.size(), 1u);
    // An empty filter returns the whole trace, which allows the order of two different entries to
    // be compared.
    const std::vector<std::string> all = Traced("");
    auto sound = std::find(all.begin(), all.end(), "sound Win");
    auto clear = std::find(all.begin(), all.end(), "event LevelClear");
    ASSERT_NE(clear, all.end());
    EXPECT_LT(sound, clear) << "the sound, then the clear";
    EXPECT_EQ(Count("event LevelClear"), 1);
    EXPECT_TRUE(gm->levelClear);

    // Once won the hero stands still and reports no speed.
    Seconds(0.2f);
    EXPECT_EQ(stats->Velocity(), 0);
}

TEST_F(PlayerMovementTest, ScaryRunsRightFirstThenLeft) {
    movement->OnDebuffScary(true);
    EXPECT_TRUE(movement->IsBlockMovement());
    // The period lies in [0.25, 1] s: by 1.05 s the first run has started.
    const double start = engine.clocks().time;
    while (!movement->isScaryRight && engine.clocks().time - start < 1.05) engine.RunFrame();
    ASSERT_TRUE(movement->isScaryRight);
    EXPECT_NEAR(body->transform().right().x, 1.0f, 1e-5f);
    while (movement->isScaryRight) engine.RunFrame();
    EXPECT_NEAR(body->transform().right().x, -1.0f, 1e-5f);
    // This is well above the normal top speed of 7, so the scary run is not held to maxSpeed.
    EXPECT_LE(Vx(), -10.5f);
    movement->OnDebuffScary(false);
    EXPECT_FALSE(movement->IsBlockMovement());
    const bool side = movement->isScaryRight;
    // Two seconds outlast the longest period of 1 s, so a timer still running would have come due.
    Seconds(2);
    EXPECT_EQ(movement->isScaryRight, side) << "the timer stops with the debuff";
}

TEST_F(PlayerMovementTest, ObstacleInFront) {
    eng::Json wall =
        eng::Json::parse(R"({"name": "Wall", "layer": "Ground", "position": [0.5, 2, 0], "scale": [0.2, 4, 1],
        "components": [{"type": "BoxCollider2D"}]})");
    ASSERT_NE(eng::SceneLoader::InstantiateJson(wall), nullptr);
    Frames(2);
    // The same wall counts or does not count depending on the facing alone; no direction is held
    // and the hero does not have to run into it.
    stats->SetIsFacingRight(true);
    EXPECT_TRUE(movement->IsObstacleStuck());
    stats->SetIsFacingRight(false);
    EXPECT_FALSE(movement->IsObstacleStuck());
}

// There is no SetUp here because these tests need the level built in RUNNING mode, so each calls
// BuildLevel itself.
class RunningLevelTest : public HeroFixture {};

TEST_F(RunningLevelTest, TheHeroRunsRightByItselfAndKeysDoNotStopIt) {
    BuildLevel({0, 0, 0}, static_cast<int>(game::GameMode::RUNNING));
    EXPECT_EQ(movement->inputDirections, std::vector<int>{1});
    Seconds(1);
    EXPECT_EQ(movement->currentSpeed, movement->maxSpeed);
    EXPECT_GT(rb->velocity().x, 6.5f);
    // A bound key would withdraw its direction on release and leave the list empty, so the press
    // and the release are both played.
    eng::Input::InjectKey(eng::Key::D, true);
    Frames(2);
    eng::Input::InjectKey(eng::Key::D, false);
    Frames(2);
    EXPECT_EQ(movement->inputDirections, std::vector<int>{1}) << "the move keys are not bound in auto-run levels";
}

TEST_F(RunningLevelTest, TheCameraLooksAheadWhileStuckAtAWall) {
    eng::GameObject* rig =
        eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Camera"}, {"type": "FollowCamera"}, {"type": "CameraController"}]})"));
    ASSERT_NE(rig, nullptr);
    BuildLevel({0, 0, 0}, static_cast<int>(game::GameMode::RUNNING));
    auto* follow = rig->GetComponent<eng::FollowCamera>();
    // The offsets below are read from this rig, so the controller's static accessor has to hand
    // out the same camera.
    ASSERT_EQ(game::CameraController::FollowCamera(), follow);
    follow->offsetX = 0;
    eng::Json wall = eng::Json::parse(R"({"name": "Wall", "layer": "Ground", "position": [4, 2, 0], "scale": [1, 4, 1],
        "components": [{"type": "BoxCollider2D"}]})");
    ASSERT_NE(eng::SceneLoader::InstantiateJson(wall), nullptr);

    Seconds(1);
    ASSERT_TRUE(movement->IsObstacleStuck());
    // The offset may already have grown by now, so the rate is measured from this reading: 2 s at
    // 3 a second give 6.
    const float stuckAt = follow->offsetX;
    Seconds(2);
    EXPECT_NEAR(follow->offsetX - stuckAt, 6.0f, 0.1f) << "rises by 3 a second";
    // Four more seconds would add 12 to at least 6, well past the limit of 15, so the exact
    // comparison tests the clamp.
    Seconds(4);
    EXPECT_EQ(follow->offsetX, PlayerMovement::kLookAheadMax) << "up to 15";
    // From here one second of running ends far short of the wall, so the offset falls during the
    // whole wait.
    body->transform().SetPosition({-10, 0, 0});
    Seconds(1);
    ASSERT_FALSE(movement->IsObstacleStuck());
    EXPECT_NEAR(follow->offsetX, 15.0f - 2.0f, 0.1f) << "falls by 2 a second";
    gm->RevivePlayer();
    EXPECT_EQ(follow->offsetX, 0) << "a revive looks straight again";
}

} // namespace
} // namespace hero_test
