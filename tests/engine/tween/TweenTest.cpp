/*
 * Checks tweens by starting them on local variables, transforms or sprites, advancing a headless
 * engine by an exact number of frames, and comparing values and callback counts. Running tweens
 * progress only when a frame runs, while calls such as Rewind, Complete, From and a completing
 * kill change the value at once. Getters and setters mostly capture test locals by reference, so a
 * tween must be finished or killed before its variables go while frames still run. The fixture
 * gives each test a new engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::Vector3;

// The waits in these tests are multiples of this step, so each check lands on a frame: 0.25 s is 5
// frames and 0.5 s is 10.
constexpr double kStep = 0.05; // 20 simulated frames per second

// Frame steps are floats, so a time landing on a boundary can be a hair past it.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    // Checking each axis separately makes a failure name the axis that is off.
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Seconds rounds to the nearest frame count, because a quotient such as 0.25 / 0.05 may come out
// just below 5 and plain truncation would lose a frame.
struct TweenTest : ::testing::Test {
    eng::Engine engine{eng::EngineOptions{.headless = true, .headlessStep = kStep, .dataDir = GAME_SOURCE_DIR "/data"}};
    // The fixed seed repeats the same random draws on each run.
    void SetUp() override { eng::TweenManager::Get().Seed(7); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    // Frames covering `seconds` of the headless clock.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }
    eng::GameObject* Object(const char* name = "Box") { return engine.CreateGameObject(name); }
};

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The casts walk consecutive enum values, so an ease placed outside Linear to InOutFlash is
    // not covered by this loop.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        auto ease = static_cast<Ease>(e);
        SCOPED_TRACE(std::string(eng::EaseName(ease)));
        EXPECT_FLOAT_EQ(eng::EaseValue(ease, 0), 0);
        EXPECT_FLOAT_EQ(eng::EaseValue(ease, 1), 1);
        ASSERT_EQ(eng::EaseFromName(eng::EaseName(ease)), ease);
        // A tween with the ease lands exactly on its end value.
        float v = 0;
        Tween::To([&] { return v; }, [&](float x) { v = x; }, 8.0f, 0.5f).SetEase(ease);
        // Ten frames finish the tween before v goes out of scope. One still running in the next
        // round would write through a dangling reference.
        Seconds(0.5);
        EXPECT_FLOAT_EQ(v, 8);
    }
    // Unset is no curve of its own; it evaluates as the default ease.
    EXPECT_FLOAT_EQ(eng::EaseValue(Ease::Unset, 0.5f), eng::EaseValue(eng::kDefaultEase, 0.5f));
    EXPECT_FLOAT_EQ(eng::EaseValue(Ease::Linear, 0.25f), 0.25f);
    EXPECT_GT(eng::EaseValue(Ease::OutBack, 0.7f), 1.0f); // overshoots on the way
}

TEST_F(TweenTest, CustomCurveFromDataDrivesTheEase) {
    eng::AnimationCurve curve;
    eng::LoadContext ctx;
    std::string err;
    // Up to 1 at half time, back to 0.5, then to 1: a curve no built-in ease has.
    ASSERT_TRUE(eng::FieldCodec<eng::AnimationCurve>::Read(eng::Json::parse("[[0,0],[0.5,1],[0.75,0.5],[1,1]]"), curve,
                                                           ctx, err))
        << err;
    float v = 0;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1).SetEase(curve);
    // The curve scales the way from 0 to 10: its value 1 at half time gives 10, 0.5 at three
    // quarters gives 5, and the last key brings 10 again.
    Seconds(0.5);
    EXPECT_NEAR(v, 10, 1e-3);
    Seconds(0.25);
    EXPECT_NEAR(v, 5, 1e-3);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(v, 10);
    // A key with text in place of a number makes the read return false.
    EXPECT_FALSE(eng::FieldCodec<eng::AnimationCurve>::Read(eng::Json::parse("[[0,\"a\"]]"), curve, ctx, err));
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    // One round lasts 1 s, so the whole part of at counts finished rounds and the fraction is the
    // position in the current one.
    struct Case {
        LoopType type;
        int loops;
        double at;
        float expected;
        int stepsDone;
    };
    // At 1.25 s one round is done and a quarter of the next has passed: Restart gives 0.25 * 10 =
    // 2.5, Yoyo is on its way back at 10 - 2.5 = 7.5. The endless case is halfway through its
    // sixth round, also a way back, so it stands at 5.
    const std::vector<Case> cases = {
        {LoopType::Restart, 3, 1.25, 2.5f, 1},
        {LoopType::Yoyo, 3, 1.25, 7.5f, 1},
        {LoopType::Restart, 3, 3.0, 10.0f, 3},
        {LoopType::Yoyo, 2, 2.0, 0.0f, 2},  // an even count of back-and-forth rounds ends at the start
        {LoopType::Yoyo, -1, 5.5, 5.0f, 5}, // endless
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " loops " << c.loops << " at "
                                        << c.at);
        float v = 0;
        int steps = 0;
        bool completed = false;
        Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { completed = true; });
        Seconds(c.at);
        EXPECT_NEAR(v, c.expected, 1e-3);
        EXPECT_EQ(steps, c.stepsDone);
        // Completion comes once, after the last round: at 3.0 s for three rounds, not at 1.25 s,
        // and never for the endless -1.
        EXPECT_EQ(completed, c.loops > 0 && c.at >= c.loops * 1.0);
        // Some cases are still running here, and their callbacks refer to v, steps and completed,
        // which end with this round of the loop.
        t.Kill();
    }
}

TEST_F(TweenTest, RelativeAndBlendableMovesAddToWhereTheObjectIs) {
    auto* box = Object();
    box->transform().SetPosition({1, 2, 0});
    // Relative makes the end value an offset: x goes from 1 to 1 + 3 = 4, and y keeps its 2.
    Tween::Move(box->transform(), {3, 0, 0}, 0.5f).SetRelative();
    Seconds(0.5);
    EXPECT_EQ(box->transform().position(), Vector3(4, 2, 0));

    // Two blendable moves at once: both displacements are kept.
    Tween::BlendableMoveBy(box->transform(), {1, 0, 0}, 0.5f);
    Tween::BlendableMoveBy(box->transform(), {0, 2, 0}, 0.25f);
    Seconds(0.5);
    // From (4, 2) the first move adds 1 to x and the second adds 2 to y, although they overlap and
    // end at different times.
    Vector3 p = box->transform().position();
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);

    // A relative rotation with every full turn played passes through the turns.
    box->transform().SetLocalEulerAngles({0, 0, 30});
    Tween::Rotate(box->transform(), {0, 0, -720}, 1, eng::RotateMode::FullTurns).SetRelative().SetEase(Ease::Linear);
    // Halfway the angle has turned by -360 and reads -330; at the end it reads -690. Local angles
    // are therefore expected as written, not wrapped into 0 to 360.
    Seconds(0.5);
    EXPECT_NEAR(box->transform().localEulerAngles().z, 30 - 360, 1e-3);
    Seconds(0.5);
    EXPECT_NEAR(box->transform().localEulerAngles().z, 30 - 720, 1e-3);
    // The shortest way from 350 to 10 degrees turns by +20, not -340.
    box->transform().SetLocalEulerAngles({0, 0, 350});
    Tween::LocalRotate(box->transform(), {0, 0, 10}, 1).SetEase(Ease::Linear);
    // Half of the +20 turn from 350 gives 360, again without wrapping to 0.
    Seconds(0.5);
    EXPECT_NEAR(box->transform().localEulerAngles().z, 360, 1e-3);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    auto* box = Object();
    Tween::MoveX(box->transform(), 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25);
    box->transform().SetPosition({6, 0, 0}); // moved by someone else during the delay
    // The first 0.25 s ends the delay with the box at 6, and the other 0.5 s is half of the move
    // to 10, giving 8. A start read when the tween was created would give 5.
    Seconds(0.25 + 0.5);
    EXPECT_NEAR(box->transform().position().x, 8, 1e-3);
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunWhileTimeIsStopped) {
    eng::Time::SetTimeScale(0);
    float game = 0, unscaled = 0;
    bool unscaledCall = false, gameCall = false;
    Tween::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 0.5f);
    // Passing true makes the tween ignore the time scale, so it finishes although scaled time
    // stands still.
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
    // A delayed call ignores the time scale by default; the false in the next one ties it to
    // scaled time.
    Tween::DelayedCall(0.5f, [&] { unscaledCall = true; });
    Tween::DelayedCall(
        0.5f, [&] { gameCall = true; }, false);
    Seconds(1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_TRUE(unscaledCall);
    EXPECT_FALSE(gameCall);
    eng::Time::SetTimeScale(1);
    // The stopped second counted for nothing, so the scaled tween and call need their full 0.5 s
    // from here.
    Seconds(0.5);
    EXPECT_EQ(game, 1);
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, SequencePlacesPiecesOnOneTimeline) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    auto seq = Tween::NewSequence();
    // The timeline that results: a runs from 0 to 0.5 s, the gap lasts until 1.0 s, the callback
    // sits at 1.0 s, b runs from 1.0 to 1.5 s and c, joined to b, from 1.0 to 2.0 s.
    // InsertCallback takes an absolute time, so the "start" entry comes first although it is added
    // last.
    seq.Append(Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("cb@" + std::to_string(engine.clocks().frameCount)); })
        .Append(Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { log.push_back("start"); });
    seq.OnComplete([&] { log.push_back("done"); });
    // The longest piece sets the length: c ends at 2.0 s, after b.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);

    Seconds(0.5);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "start");
    Seconds(0.5); // the callback sits at 1.0 s: frame 20
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "cb@20");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_NEAR(c, 0.5f, 1e-4); // joined: started with b, lasts twice as long
    Seconds(0.5);
    EXPECT_FLOAT_EQ(c, 1);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "done");
    // A finished sequence is no longer active unless auto-kill is turned off.
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, LoopingSequenceOfMovesStartsEachMoveWhereThePreviousEnded) {
    // A trap hopping between pins: each move starts where the previous one left it, and every
    // round starts again from the first pin.
    auto* trap = Object("Trap");
    const std::vector<Vector3> pins = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    int landings = 0;
    auto seq = Tween::NewSequence();
    // i runs from 1 to 3 and the modulo turns 3 into 0, so the last move returns to the first pin
    // and the next round begins where this one ended.
    for (size_t i = 1; i <= pins.size(); ++i) {
        seq.Append(Tween::Move(trap->transform(), pins[i % pins.size()], 0.5f).SetEase(Ease::InQuad));
        // Placed between move and pause, the callback fires on arrival, 0.5 s into each one-second
        // leg.
        seq.AppendCallback([&] { ++landings; });
        seq.AppendInterval(0.5f);
    }
    seq.SetLoops(-1);
    Seconds(1.0);
    ExpectNear(trap->transform().position(), pins[1]);
    Seconds(1.0);
    ExpectNear(trap->transform().position(), pins[2]);
    Seconds(1.0);
    ExpectNear(trap->transform().position(), pins[0]);
    EXPECT_EQ(landings, 3);
    Seconds(0.25); // halfway through the first move of round two, from the first pin
    Vector3 p = trap->transform().position();
    // InQuad squares the progress, so half the time covers a quarter of the way: x is about 1 of
    // 4.
    EXPECT_NEAR(p.x, 4 * eng::EaseValue(Ease::InQuad, 0.5f), 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    Seconds(0.25);
    // The fourth landing comes at 3.5 s, so callbacks fire again in each round.
    EXPECT_EQ(landings, 4);
}

TEST_F(TweenTest, KillAndRestartById) {
    float a = 0, b = 0, other = 0;
    int completes = 0;
    // Auto-kill is off so that finished tweens can still be found by id and restarted. The
    // variable is captured through the reference parameter and therefore stays valid after make
    // returns.
    auto make = [&](float& v, const char* id) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1)
            .SetEase(Ease::Linear)
            .SetId(id)
            .SetAutoKill(false)
            .OnComplete([&] { ++completes; });
    };
    make(a, "NOTICE").SetDelay(0.5f);
    make(b, "NOTICE");
    make(other, "OTHER");
    Seconds(1.0);
    // Its 0.5 s delay leaves a half a second of the one-second tween, hence 5; the other two are
    // finished and account for both completions.
    EXPECT_NEAR(a, 5, 1e-3);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(other, 10);
    EXPECT_EQ(completes, 2);

    // Restart takes both back to their start, and waits the delay again.
    EXPECT_EQ(Tween::RestartById("NOTICE"), 2);
    // The start values are back at once, before any frame runs.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    Seconds(0.5);
    // For a this half second is the delay once more, while b has no delay and is already halfway.
    EXPECT_NEAR(a, 0, 1e-3);
    EXPECT_NEAR(b, 5, 1e-3);

    // Killing with completion jumps to the end and runs the completion callbacks; the other id goes on.
    completes = 0;
    EXPECT_EQ(Tween::KillById("NOTICE", true), 2);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(completes, 2);
    // The kill above removed both tweens, so the same id now matches nothing.
    EXPECT_EQ(Tween::KillById("NOTICE"), 0);
    EXPECT_EQ(Tween::KillById("OTHER"), 1); // untouched by the calls on the other id
    EXPECT_EQ(Tween::KillById("missing"), 0);
}

TEST_F(TweenTest, PauseRewindAndCompleteControlOneTween) {
    float v = 0;
    Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 4.0f, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Seconds(0.5);
    t.Pause();
    Seconds(0.5);
    // The half second spent paused adds nothing: v stays at the 2 it had reached.
    EXPECT_NEAR(v, 2, 1e-3);
    t.Play();
    Seconds(0.25);
    EXPECT_NEAR(v, 3, 1e-3);
    t.Rewind();
    EXPECT_EQ(v, 0);
    // Rewinding also pauses, so the value would stay at the start until Play or a jump such as
    // Complete.
    EXPECT_FALSE(t.IsPlaying());
    t.Complete();
    EXPECT_EQ(v, 4);
    EXPECT_TRUE(t.IsComplete());
    t.Kill();
    t.Restart(); // a killed tween ignores every call
    // Had the restart worked, v would now be near 1 instead of 4.
    Seconds(0.25);
    EXPECT_EQ(v, 4);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    auto* box = Object();
    bool called = false;
    Tween move =
        Tween::Move(box->transform(), {5, 0, 0}, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    // The sequence has no target of its own here; it is the scale tween inside it that drives the
    // box.
    auto seq = Tween::NewSequence();
    seq.Append(Tween::Scale(box->transform(), 2, 0.5f)).AppendCallback([&] { called = true; });
    Seconds(0.25);
    engine.Destroy(box);
    // This runs well past the planned end of both, so a completion or kill callback that came late
    // would still set the flag.
    Seconds(1.5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// The tween handle is taken by value and so lives in the coroutine frame. resumedAt is a
// reference, so the caller's variable has to outlive the routine.
eng::Routine AwaitMove(Tween t, int& resumedAt) {
    co_await t.WaitForCompletion();
    resumedAt = eng::Time::frameCount();
}

// An empty component that only gives the routine something to run on.
struct Waiter : eng::Component {
    ENG_COMPONENT(Waiter)
};

TEST_F(TweenTest, RoutineAwaitsCompletion) {
    auto* box = Object();
    auto* waiter = box->AddComponent<Waiter>();
    // A negative start value cannot be mistaken for a frame number.
    int resumedAt = -1;
    Tween t = Tween::MoveY(box->transform(), 3, 0.5f);
    waiter->StartCoroutine(AwaitMove(t, resumedAt));
    Seconds(0.5); // completes in the tween pass of frame 10
    EXPECT_EQ(resumedAt, -1);
    Frames(1); // and the routine resumes at the next frame's routine step
    EXPECT_EQ(resumedAt, 11);
}

TEST_F(TweenTest, PunchAndShakeComeBackToRest) {
    auto* box = Object();
    box->transform().SetPosition({2, 3, 0});
    box->transform().SetLocalEulerAngles({0, 0, 10});
    Tween::PunchPosition(box->transform(), {0, 1, 0}, 0.5f, 10, 1);
    Tween::ShakeRotation(box->transform(), 1, {0, 0, 15}, 20, 30, true, eng::ShakeRandomness::Harmonic);
    bool moved = false, turned = false;
    // These ten frames cover the whole punch and half of the shake. The motion is sampled on every
    // frame because the end position alone cannot tell a tween that came back from one that never
    // moved.
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        moved = moved || std::abs(box->transform().position().y - 3) > 0.05f;
        turned = turned || std::abs(box->transform().localEulerAngles().z - 10) > 0.5f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(turned);
    // The remaining half second lets the one-second shake end before the rest values are compared.
    Seconds(0.5);
    EXPECT_EQ(box->transform().position(), Vector3(2, 3, 0));
    EXPECT_NEAR(box->transform().localEulerAngles().z, 10, 1e-4);
}

TEST_F(TweenTest, LateTweensMoveAfterTheLateUpdates) {
    // Records the x that a late update sees, which tells whether a tween moved the object before
    // or after that step.
    struct Probe : eng::Component {
        float seen = -1;
        void LateUpdate() override { seen = transform().position().x; }
    };
    auto* normalBox = Object("Normal");
    auto* lateBox = Object("Late");
    auto* normalProbe = normalBox->AddComponent<Probe>();
    auto* lateProbe = lateBox->AddComponent<Probe>();
    // The duration equals one frame step, so a single frame takes each tween from 0 to its end at
    // 1.
    Tween::MoveX(normalBox->transform(), 1, 0.05f);
    Tween::MoveX(lateBox->transform(), 1, 0.05f).SetUpdate(eng::TweenUpdate::Late);
    Frames(1);
    EXPECT_EQ(normalProbe->seen, 1);
    EXPECT_EQ(lateProbe->seen, 0);
    // The late box does arrive within the same frame; its probe saw 0 only because it ran earlier.
    EXPECT_EQ(lateBox->transform().position().x, 1);
}

TEST_F(TweenTest, ConfiguredTweensPlayPauseAndRestartFromData) {
    auto* root = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({
      "name": "Panel",
      "components": [{"type": "TweenAnimation", "id": "NOTICE", "animationType": "LocalMove", "endValueV3": [0, 10, 0],
                      "isRelative": true, "duration": 0.5, "ease": "Linear", "ignoreTimeScale": true}],
      "children": [
        {"name": "Icon", "active": false,
         "components": [{"type": "TweenAnimation", "animationType": "Scale", "endValueV3": [2, 2, 2], "duration": 0.5,
                         "ease": "Linear", "autoPlay": false}]},
        {"name": "Broken", "components": [{"type": "TweenAnimation", "animationType": "NoSuchKind"}]}
      ]})"));
    // An unknown animationType does not stop the load, and PlayAll further down counts that
    // component too: root, Icon and Broken make 3.
    ASSERT_NE(root, nullptr);
    eng::Transform* icon = root->transform().Find("Icon");
    ASSERT_NE(icon, nullptr);

    // The root's tween ignores the time scale and plays by itself on load, so ten frames bring its
    // relative move to 10.
    eng::Time::SetTimeScale(0); // unscaled configured tweens still play
    Seconds(0.5);
    EXPECT_NEAR(root->transform().localPosition().y, 10, 1e-4);
    EXPECT_EQ(icon->localScale(), Vector3(1, 1, 1)); // inactive and not auto-played
    eng::Time::SetTimeScale(1);

    // The subtree play reaches the inactive child too.
    EXPECT_EQ(eng::TweenAnimation::PlayAll(*root), 3);
    Seconds(0.25);
    // Half of the way from scale 1 to 2, reached although the icon is still inactive.
    EXPECT_NEAR(icon->localScale().x, 1.5f, 1e-4);
    eng::TweenAnimation::PauseAll(*root);
    Seconds(0.25);
    EXPECT_NEAR(icon->localScale().x, 1.5f, 1e-4);

    // Restart by id goes back to the start of the relative move and plays it again.
    EXPECT_EQ(eng::TweenAnimation::RestartById("NOTICE"), 1);
    EXPECT_NEAR(root->transform().localPosition().y, 0, 1e-4);
    // The restart also undoes the pause from PauseAll, so half the duration brings the panel to 5.
    Seconds(0.25);
    EXPECT_NEAR(root->transform().localPosition().y, 5, 1e-4);
}

TEST_F(TweenTest, FromAndValueShortcuts) {
    auto* box = Object();
    box->transform().SetPosition({2, 0, 0});
    // From: shows the given start at once, then plays back to where the object was.
    Tween::MoveX(box->transform(), 3, 0.5f).From(true).SetEase(Ease::Linear);
    // The relative From starts at 2 + 3 = 5 before any frame runs. Halfway back it stands at 3.5,
    // and it ends at the original 2.
    EXPECT_EQ(box->transform().position().x, 5);
    Seconds(0.25);
    EXPECT_NEAR(box->transform().position().x, 3.5f, 1e-4);
    Seconds(0.25);
    EXPECT_EQ(box->transform().position().x, 2);

    std::vector<int> counts;
    Tween::Int(0, 3, 0.5f, [&](int v) {
        // Frames outnumber whole values, so repeats are dropped and the list holds each step of
        // the count in order.
        if (counts.empty() || counts.back() != v) counts.push_back(v);
    }).SetEase(Ease::Linear);
    eng::Color tint{0.2f, 0.4f, 0.6f, 1};
    Tween::ToAlpha([&] { return tint; }, [&](eng::Color c) { tint = c; }, 0, 0.5f);
    Seconds(0.5);
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(tint, eng::Color(0.2f, 0.4f, 0.6f, 0)); // only the alpha moves
}

TEST_F(TweenTest, SpriteColourAndFadeFromCodeAndData) {
    auto* go = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Gem",
      "components": [{"type": "SpriteRenderer", "sprite": "Circle", "color": "#000000"},
                     {"type": "TweenAnimation", "animationType": "Color", "endValueColor": "#FF0000", "duration": 0.5, "ease": "Linear"}]})"));
    ASSERT_NE(go, nullptr);
    auto* sprite = go->GetComponent<eng::SpriteRenderer>();
    Seconds(0.25);
    // Halfway from black to red.
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-4);
    Seconds(0.25);
    // The fade starts after the colour tween has ended and changes only alpha, so the red reached
    // before stays.
    eng::TweenFade(*sprite, 0.25f, 0.5f).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_EQ(sprite->color, eng::Color(1, 0, 0, 0.25f));
    EXPECT_EQ(Tween::ActiveCount(), 1); // the finished configured tween is kept for replays
    // Tweens end with the sprite they drive, configured ones too; replaying finds nothing to drive.
    eng::TweenFade(*sprite, 1, 1);
    // Only the sprite component is destroyed; the object and its TweenAnimation live on, which
    // makes the Restart below possible.
    engine.Destroy(sprite);
    Seconds(0.1);
    go->GetComponent<eng::TweenAnimation>()->Restart();
    Seconds(0.1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, BadConfiguredTweenFieldsAreRejected) {
    // An unknown ease name fails the whole object with a null result, unlike the unknown
    // animationType above, which still loads.
    auto* bad = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "X",
      "components": [{"type": "TweenAnimation", "ease": "Wobbly"}]})"));
    EXPECT_EQ(bad, nullptr);
}

} // namespace
